// The controller of one interactable item. It takes its view's look, tap and long-hold events, keeps only those
// that its kind allows (a Touchable item all three; any other kind long holds, and looks too for a decoration),
// and raises them to its owner unless the item is locked. Shared-owned: its view refers to it weakly, so a
// controller that is gone is simply not called.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "foundation/core/injection.h"
#include "world/entity/entity_type.h"
#include "world/entity/item_model.h"
#include "world/hub/event.h"

namespace Game::Level::Entity {

class ItemView;

class ItemController final : public Injection::Injectable,
                             public Injection::IDisposable,
                             public std::enable_shared_from_this<ItemController> {
public:
    // Binds `view` to a new model of the view's kind and `entityType`, with every flag clear.
    static std::shared_ptr<ItemController> Create(ItemView& view, Entity::EntityType entityType);

    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    // The listener of a look reads Model().IsBeingLookedAt to tell a look that began from one that ended.
    Managers::Event<ItemController&> PLAYER_LOOK_AT_ITEM;
    Managers::Event<ItemController&> PLAYER_TOUCHED_ITEM;
    Managers::Event<ItemController&> PLAYER_LONGHOLD_ITEM;

    // None once the view is gone.
    ItemView* View() const { return _view.Get(); }
    ItemModel& Model() const { return *_model; }
    const std::shared_ptr<ItemModel>& SharedModel() const { return _model; }
    Entity::ItemType Type() const { return _type; }

    // Where the view's events land.
    void OnPlayerLookAtItem(ItemView& view, bool isLookingAt);
    void OnPlayerTouchedItem(ItemView& view);
    void OnPlayerLongHoldItem(ItemView& view);
    // Behaves as a tap on the item.
    void ManualTouchItem();

    // Detaches from the view; the model keeps its flags.
    void Dispose() override;

private:
    ItemController(ItemView& view, Entity::EntityType entityType);
    void Attach();

    engine::Weak<ItemView> _view;
    std::shared_ptr<ItemModel> _model;
    Entity::ItemType _type;
};

}  // namespace Game::Level::Entity
