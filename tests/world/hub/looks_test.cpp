// The hub's look-at hints by kind of item, the pick range over shown price tags, and the browsing customer's
// random shelf.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/hub_fixture.h"

namespace Game::Managers {
namespace {

using Level::Entity::EntityType;
using Level::Entity::ItemController;
using Level::Entity::ItemType;
using Level::Entity::ItemView;

// Points the hub at items and records the icon and text events it raises, then checks the reach
// over price tags and the draw of a random shelf. The constructor attaches one Looks recorder to
// the hub, and LookAt returns just what a single look raised, in order. Controllers made by
// MakeItem are kept by the fixture for the whole test, while the hub's range check covers only
// tags registered with AddPriceTag. Results come from the recorder, the hub's answers or the item
// models.
struct Looks : std::enable_shared_from_this<Looks> {
    std::vector<std::string> calls;
    void OnKind(EntityType kind) { calls.push_back("kind " + std::to_string(int(kind))); }
    void OnText(const std::string& text) { calls.push_back("text " + text); }
};

// Counts notifications, not changed values. Models are given a reference to it, so it has to be
// removed from them before it goes out of scope.
struct ChangeCounter : Core::IObserver {
    int changes = 0;
    void OnObjectChanged(Core::Observable&) override { ++changes; }
};

class LooksTest : public HubFixture {
protected:
    LooksTest() {
        hub->PLAYER_LOOK_ITEM.Add(looks.get(), &Looks::OnKind);
        hub->MESSAGE_LOOK.Add(looks.get(), &Looks::OnText);
    }

    // An item of `kind` at `position`, with its controller.
    std::shared_ptr<ItemController> MakeItem(EntityType kind, engine::Vec3 position = engine::Vec3(0)) {
        engine::Node& node = scene.CreateNode("Item");
        node.SetPosition(position);
        // The node gets neither outline nor collider, so these tests judge an item by its model.
        auto& view = node.AddComponent<ItemView>();
        view.SetType(ItemType::Touchable);
        auto item = ItemController::Create(view, kind);
        items.push_back(item);
        return item;
    }

    std::vector<std::string> LookAt(ItemView* view) {
        // Drops what earlier looks left, so the result belongs to this look alone.
        looks->calls.clear();
        hub->LookingAt(view);
        return looks->calls;
    }

    engine::Scene& scene = engine.GetWorld().CreateScene("looks");
    std::shared_ptr<Looks> looks = std::make_shared<Looks>();
    std::vector<std::shared_ptr<ItemController>> items;
};

TEST_F(LooksTest, EachKindRaisesItsIconThenItsHint) {
    using V = std::vector<std::string>;
    struct Case {
        EntityType kind;
        V expected;
    };
    // A rack or price tag with no stocked rack under the crosshair shows no action icon.
    const Case cases[] = {
        {EntityType::ProductBox, {"kind 1", "text Tap object to pick it up"}},
        {EntityType::Shelf, {"text Hold to move furniture"}},
        {EntityType::Rack, {"kind 0", "text Tap the price badge to set the price"}},
        {EntityType::CheckoutDesk, {"kind 5", "text Tap to start checkout"}},
        {EntityType::OpenCloseDoor, {"kind 8", "text Tap to open or close the store"}},
        {EntityType::Computer, {"kind 9", "text Tap object to use it"}},
        {EntityType::TrashCan, {"kind 0", "text Throw empty boxes in the trash"}},
        {EntityType::LightSwitch, {"kind 11"}},
        {EntityType::PriceTag, {"kind 0"}},
        {EntityType::Cashier_Ads_Board, {"kind 13"}},
        {EntityType::CheckoutMachine, {"kind 14"}},  // no machine in the save yet: none left to serve
        {EntityType::DecorationItem, {"text Hold to move decoration items"}},
        {EntityType::None, {}},
        {EntityType::Product, {}},
        {EntityType::VisaCard, {}},
        {EntityType::Cash, {}},
    };
    for (const Case& c : cases) {
        auto item = MakeItem(c.kind);
        EXPECT_EQ(LookAt(item->View()), c.expected) << "kind " << int(c.kind);
        // The hub remembers the item even when its kind raises nothing, as with Cash or Product.
        EXPECT_EQ(hub->ItemBeingLookAt(), item->View());
    }
}

TEST_F(LooksTest, LookingAwayRaisesNoneAndTheEmptyTextAndForgetsTheItem) {
    auto box = MakeItem(EntityType::ProductBox);
    LookAt(box->View());
    EXPECT_EQ(LookAt(nullptr), (std::vector<std::string>{"kind 0", "text "}));
    EXPECT_EQ(hub->ItemBeingLookAt(), nullptr);

    // An item whose object is gone reads as none.
    auto lightSwitch = MakeItem(EntityType::LightSwitch);
    LookAt(lightSwitch->View());
    // No look away is reported in between, so the hub has to find out by itself that the object
    // has gone.
    lightSwitch->View()->GetNode().Destroy();
    engine.Frame();
    EXPECT_EQ(hub->ItemBeingLookAt(), nullptr);
}

TEST_F(LooksTest, TheMachineShowsItsIconOnlyWhenItHasNoCheckoutsLeft) {
    auto machine = MakeItem(EntityType::CheckoutMachine);
    Data().CheckoutMachineModel = std::make_shared<Domain::CheckoutMachineModel>();
    Data().CheckoutMachineModel->RemainCheckoutCount = 3;
    EXPECT_TRUE(LookAt(machine->View()).empty());
    Data().CheckoutMachineModel->RemainCheckoutCount = 0;
    EXPECT_EQ(LookAt(machine->View()), (std::vector<std::string>{"kind 14"}));
    // Anything at or below zero counts as used up, not just zero. The view is the same in all
    // three looks, so the hub must judge the machine afresh on each call instead of ignoring a
    // repeated item.
    Data().CheckoutMachineModel->RemainCheckoutCount = -1;
    EXPECT_EQ(LookAt(machine->View()), (std::vector<std::string>{"kind 14"}));
}

TEST_F(LooksTest, PriceTagsArePickableUpToTheReachAndLockedOnesKeepTheirFlag) {
    config.PlayerPickableRange = 2.5f;
    // The hub is built again with the new reach. The recorder was attached to the old one, so
    // LookAt would return nothing in this test.
    hub = std::make_unique<GameManager>(config);
    struct Case {
        engine::Vec3 position;
        bool pickable;
    };
    const engine::Vec3 player{1, 1.5f, -2};  // sums below stay exact in floats
    // The reach is inclusive. Offsets of 1.5 and 2 give 2.25 + 4 = 6.25, which is 2.5 squared and
    // still pickable; three offsets of 1.5 give 6.75 and fall just outside.
    const Case cases[] = {
        {player, true},
        {player + engine::Vec3(2.5f, 0, 0), true},         // exactly at the reach
        {player + engine::Vec3(1.5f, 0, 2), true},         // 2.5 m across the floor
        {player + engine::Vec3(0, 1.5f, -2), true},        // 2.5 m up and back
        {player + engine::Vec3(1.5f, 1.5f, 1.5f), false},  // 2.6 m: every axis counts
        {player + engine::Vec3(0, 0, 2.51f), false},
    };
    std::vector<std::shared_ptr<ItemController>> tags;
    // Sized in full beforehand, because the models keep references to the counters and a growing
    // vector would move them.
    std::vector<ChangeCounter> counters(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        tags.push_back(MakeItem(EntityType::PriceTag, cases[i].position));
        // Each tag starts with the opposite of its expected value, so the check has to change
        // every one and notify exactly once.
        tags.back()->Model().IsPickable = !cases[i].pickable;
        tags.back()->Model().AddObserver(counters[i]);
        hub->AddPriceTag(tags.back());
    }
    hub->CheckPickable(player);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(tags[i]->Model().IsPickable, cases[i].pickable) << "case " << i;
        EXPECT_EQ(counters[i].changes, 1) << "case " << i;
    }

    // An unchanged value whose view shows it already is not marked again (the view would redraw nothing); a
    // locked tag is neither changed nor marked.
    tags[0]->Model().IsLocked = true;
    // This tag lies at the player's own position and would turn pickable again if its lock were
    // ignored. The write itself notifies nobody, so the counter stays at 1.
    tags[0]->Model().IsPickable = false;
    hub->CheckPickable(player);
    EXPECT_FALSE(tags[0]->Model().IsPickable);
    EXPECT_EQ(counters[0].changes, 1);
    EXPECT_EQ(counters[1].changes, 1);
    EXPECT_TRUE(tags[1]->Model().IsPickable);

    // A tag that is no longer shown is left alone.
    hub->RemovePriceTag(tags[1]);
    // From 100 m away every registered tag is out of reach. Tag 2 turning false proves that the
    // check ran, and tag 1 staying true proves that it was left out.
    hub->CheckPickable(player + engine::Vec3(100, 0, 0));
    EXPECT_TRUE(tags[1]->Model().IsPickable);
    EXPECT_FALSE(tags[2]->Model().IsPickable);
    // The items outlive this test body while the counters do not, so the observers must come off
    // here.
    for (std::size_t i = 0; i < tags.size(); ++i) tags[i]->Model().RemoveObserver(counters[i]);
}

TEST_F(LooksTest, DisablingOutlinesClearsEveryShownTagEvenLockedOnes) {
    auto tag = MakeItem(EntityType::PriceTag);
    auto locked = MakeItem(EntityType::PriceTag);
    // Never registered with the hub, so it shows that only shown tags are cleared.
    auto hidden = MakeItem(EntityType::PriceTag);
    hub->AddPriceTag(tag);
    hub->AddPriceTag(locked);
    locked->Model().IsLocked = true;
    for (auto& item : {tag, locked, hidden}) item->Model().IsOutline = item->Model().IsPickable = true;
    ChangeCounter counter;
    locked->Model().AddObserver(counter);
    hub->DisableOutlineItems(true);
    for (auto& item : {tag, locked}) {
        EXPECT_FALSE(item->Model().IsOutline);
        EXPECT_FALSE(item->Model().IsPickable);
    }
    // Two flags were cleared on the locked tag, but its observers hear of it once.
    EXPECT_EQ(counter.changes, 1);
    EXPECT_TRUE(hidden->Model().IsOutline && hidden->Model().IsPickable);
    locked->Model().RemoveObserver(counter);
}

TEST_F(LooksTest, ARandomShelfAvoidsTheLastOneUnlessItIsAlone) {
    using Level::Entity::ShelfController;
    EXPECT_EQ(hub->FindRandomShelf(nullptr), nullptr);
    // Only the addresses of these tokens mean anything; there is no shelf behind them to call.
    auto a = Token<ShelfController>(), b = Token<ShelfController>(), c = Token<ShelfController>();
    EXPECT_EQ(hub->FindRandomShelf(a), a);  // not registered, and nothing else to go to
    hub->AddShelf(a);
    EXPECT_EQ(hub->FindRandomShelf(a), a);
    hub->AddShelf(b);
    hub->AddShelf(c);
    std::set<ShelfController*> fromA, fromNone;
    // With 200 draws it is practically certain that every shelf that can be drawn turns up, so the
    // sets show both who is left out and that nobody else is: b and c after a, all three after
    // none.
    for (int i = 0; i < 200; ++i) {
        fromA.insert(hub->FindRandomShelf(a).get());
        fromNone.insert(hub->FindRandomShelf(nullptr).get());
    }
    EXPECT_EQ(fromA, (std::set<ShelfController*>{b.get(), c.get()}));
    EXPECT_EQ(fromNone, (std::set<ShelfController*>{a.get(), b.get(), c.get()}));
}

}  // namespace
}  // namespace Game::Managers
