// The base of every store entity's controller. It owns the entity's item controller and routes the item's look, tap
// and long-hold events to its three handlers, and gives the entity a child container (a copy of its parent's
// entries, with the controller itself and its own injector) from which its states are injected, so a state
// receives the entity's controller by its exact type.
//
// Made only through Create: the item's events and the child container refer to the controller weakly, which they
// can only once it is shared-owned. States that inject the controller are therefore made after Create returns.
#pragma once

#include <memory>
#include <utility>

#include "foundation/core/injection.h"
#include "world/entity/entity_type.h"

namespace Game::Level::Entity {

class ItemController;
class ItemView;

class EntityController : public Injection::Injectable,
                         public Injection::IDisposable,
                         public std::enable_shared_from_this<EntityController> {
public:
    template <class T, class... A>
    static std::shared_ptr<T> Create(A&&... args) {
        auto controller = std::make_shared<T>(std::forward<A>(args)...);
        controller->EntityController::Wire();
        return controller;
    }

    ~EntityController() override;
    EntityController(const EntityController&) = delete;
    EntityController& operator=(const EntityController&) = delete;

    Entity::EntityType EntityType() const { return _entityType; }
    const std::shared_ptr<Entity::ItemController>& ItemController() const { return _itemController; }
    // The injector of the entity's child container.
    Injection::Injector& SubInjector() const { return *_subInjector; }

    // Detaches the handlers and disposes the item controller; the child container stays.
    void Dispose() override;

    virtual void OnPlayerLongHoldItem(Entity::ItemController& item) = 0;
    virtual void OnPlayerLookAtItem(Entity::ItemController& item) = 0;
    virtual void OnPlayerTouchedItem(Entity::ItemController& item) = 0;

protected:
    // `context` is the container the entity's child container copies.
    EntityController(Entity::EntityType entityType, ItemView& itemView, const Injection::Context& context);

private:
    void Wire();

    Entity::EntityType _entityType;
    std::shared_ptr<Entity::ItemController> _itemController;
    std::shared_ptr<Injection::Context> _subContext;
    std::shared_ptr<Injection::Injector> _subInjector;
};

}  // namespace Game::Level::Entity
