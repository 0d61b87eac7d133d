// The customer template. The hands carry what the customer view shows and hides: the basket hangs from the left
// hand; the note and the card sit in the right, pointing on from the forearm, so that holding them out over the desk
// offers them to the player.
#include "content/templates/templates_people.h"

#include <vector>

#include "characters/customer/customer_view.h"
#include "content/models/people.h"
#include "content/models/people_anim.h"
#include "content/models/people_outfit.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "world/entity/item_view.h"
#include "world/slots/product_slot_view.h"

namespace content::templates {

using engine::Vec3;
namespace Entity = Game::Level::Entity;

engine::Node& CustomerTemplate(engine::Node& storage, float walkSpeed) {
    const auto looks = models::CustomerLooks();
    engine::Node& root = models::BuildPerson(storage, "Customer", looks[0]);
    root.SetActive(false);

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(models::PeopleAnimator(walkSpeed));
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(walkSpeed);
    agent.SetRadius(0.28f);
    agent.SetHeight(1.75f);
    agent.SetAngularSpeed(540);  // people face where they walk, not drift sideways into a turn
    agent.SetAcceleration(10);

    std::vector<const models::PersonLook*> all;
    for (const models::PersonLook& look : looks) all.push_back(&look);
    auto& outfit = root.AddComponent<models::PersonOutfit>();
    outfit.looks = models::PersonOutfit::MakeLooks(all);
    outfit.Wire(root);

    // The basket hangs by its handles from the left hand, turned back upright against the arm's angle.
    engine::Node& handL = *root.FindDescendant("HandL");
    engine::Node& basket = models::BuildBasket(handL);
    basket.SetLocalPosition({0, -models::kBasketHandleTop - 0.015f, 0});
    basket.SetLocalEulerAngles({-2, 0, 14});
    auto& slots = basket.FindDescendant("Slots")->AddComponent<Entity::ProductSlotView>();
    slots.AutoGetSlot();

    engine::Node& handR = *root.FindDescendant("HandR");
    auto payment = [&](engine::Node& item) -> Entity::ItemView& {
        item.SetLocalPosition({0, -0.02f, 0.03f});
        item.SetLocalEulerAngles({100, 0, 90});
        auto& view = item.AddComponent<Entity::ItemView>();
        view.SetType(Entity::ItemType::Touchable);
        return view;
    };
    Entity::ItemView& cash = payment(models::BuildCashNote(handR));
    Entity::ItemView& card = payment(models::BuildBankCard(handR));

    // The bubble floats over the head, clear of the tallest hair.
    engine::Label* text = nullptr;
    engine::Node& bubble = models::BuildSpeechBubble(root, text);
    bubble.SetLocalPosition({0, 1.9f, 0});

    auto& view = root.AddComponent<Game::Level::Unit::CustomerView>();
    view._animator = &animator;
    view._navMeshAgent = &agent;
    view._holdingProductTransform = root.FindDescendant("HoldPoint");
    view._basket = &basket;
    view._productSlotView = &slots;
    view._itemCashView = &cash;
    view._itemCardView = &card;
    view._messageDecline = &bubble;
    view._txtContent = text;
    return root;
}

}  // namespace content::templates
