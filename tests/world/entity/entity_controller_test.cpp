// Entity bases: an entity's controller receives its item's events and gives its states a child container in which
// the controller itself is found by its own type; an entity view sets up the item of a box, shelf or product.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/core/injection.h"
#include "world/entity/entity_controller.h"
#include "world/entity/entity_fixture.h"
#include "world/entity/entity_view.h"
#include "world/entity/item_controller.h"

namespace Game::Level::Entity {
namespace {

// Checks how an entity controller is tied to its item view and to its containers, using small
// stand-alone types. TestEntity counts the item events that reach it, and TestState asks for the
// entity and for this empty Service, which is installed in the parent container only. Between them
// they show where each dependency is resolved and that a state does not own its entity. The last
// test wakes an entity view over an item and reads what it set up.
struct Service {};

class TestEntity final : public EntityController {
public:
    TestEntity(ItemView& view, const Injection::Context& context)
        : EntityController(EntityType::Product, view, context) {}
    int looks = 0, touches = 0, holds = 0;
    void OnPlayerLongHoldItem(Entity::ItemController&) override { ++holds; }
    void OnPlayerLookAtItem(Entity::ItemController&) override { ++looks; }
    void OnPlayerTouchedItem(Entity::ItemController&) override { ++touches; }
};

struct TestState : Injection::Injectable {
    Injection::Inject<TestEntity> entity;
    Injection::Inject<Service> service;
    // Both fields are filled in one call, so a single Inject on the child container has to resolve
    // the entity and the parent's service.
    void InjectFields(Injection::Injector& inject) override { inject(entity, service); }
};

// Adds nothing to EntityView and only makes it a concrete component that a node can hold.
struct TestEntityView final : engine::ComponentOf<TestEntityView, EntityView> {};

using EntityControllerTest = ItemFixture;

TEST_F(EntityControllerTest, ItemEventsReachTheEntityUntilItIsDisposed) {
    auto root = Injection::Context::Create();
    ItemView& view = MakeItem(ItemType::Touchable);
    auto entity = EntityController::Create<TestEntity>(view, *root);
    EXPECT_EQ(entity->EntityType(), EntityType::Product);
    EXPECT_EQ(entity->ItemController()->Model().EntityType, EntityType::Product);
    view.PlayerLookAtItem(true);
    view.PlayerTouchedItem();
    view.PlayerLongHoldItem();
    EXPECT_EQ(entity->looks + entity->touches + entity->holds, 3);

    entity->Dispose();
    // The view outlives its entity and goes on raising events. The sum must stay at 3, and the
    // listener counts below show that the handlers were removed, not merely ignored.
    view.PlayerLookAtItem(false);
    view.PlayerTouchedItem();
    view.PlayerLongHoldItem();
    EXPECT_EQ(entity->looks + entity->touches + entity->holds, 3);
    EXPECT_EQ(view.PLAYER_TOUCHED_ITEM.Count() + view.PLAYER_LOOK_AT_ITEM.Count(), 0);
}

TEST_F(EntityControllerTest, StatesInjectedFromTheChildContainerGetTheEntityAndTheParentsEntries) {
    auto root = Injection::Context::Create();
    root->Install(std::make_shared<Service>());
    ItemView& view = MakeItem(ItemType::Touchable);
    auto entity = EntityController::Create<TestEntity>(view, *root);
    TestState state;
    entity->SubInjector().Inject(state);
    EXPECT_EQ(state.entity.Get(), entity.get());
    EXPECT_TRUE(state.service);
    // The entity is registered in its own child container, so several entities can share one
    // parent without replacing each other's entry.
    EXPECT_FALSE(root->Has<TestEntity>()) << "the parent stays as it was";

    // This drops the last owning reference without calling Dispose first. The state's pointer must
    // turn null, and the touch that follows must not reach the destroyed entity.
    entity.reset();  // states never keep their entity alive
    EXPECT_EQ(state.entity.Get(), nullptr);
    view.PlayerTouchedItem();
}

TEST_F(EntityControllerTest, AnEntityViewSetsUpTheItemOfABoxAShelfOrAProduct) {
    struct Case {
        EntityType entity;
        const char* tag;
        ItemType item;
    };
    // The last row is the contrary case: for a checkout machine the item keeps its default tag and
    // type.
    const Case cases[] = {
        {EntityType::ProductBox, "ProductBox", ItemType::Touchable},
        {EntityType::Shelf, "Shelf", ItemType::LongHold},
        {EntityType::Product, "Product", ItemType::Touchable},
        {EntityType::CheckoutMachine, "Untagged", ItemType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.entity));
        engine::Node& node = scene.CreateNode("Entity");
        // Kept inactive so that the view wakes only after its entity type is set and the child
        // item exists, since the setup depends on both.
        node.SetActive(false);
        engine::Node& child = node.AddChild("Item");
        auto& item = child.AddComponent<ItemView>();
        auto& view = node.AddComponent<TestEntityView>();
        view.entityType = c.entity;
        node.SetActive(true);
        EXPECT_EQ(view.itemView.Get(), &item);
        EXPECT_EQ(child.Tag(), c.tag);
        EXPECT_EQ(item.Type(), c.item);
    }
    engine::Node& lone = scene.CreateNode("NoItem");
    lone.AddComponent<TestEntityView>().entityType = EntityType::Shelf;  // nothing to set up
}

}  // namespace
}  // namespace Game::Level::Entity
