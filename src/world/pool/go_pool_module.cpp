/*
 * Builds scene-object pools from the catalogue configurations and lends out their views, wrapping
 * them in controllers created per request. A request goes from a kind through its map to a pool,
 * and TakeFrom then fetches a view and puts it under that pool's node. For boxes, shelves and
 * decorations the way back disposes the controller first and releases the view last, to the pool
 * found again from the kind in the model. Until Initialize has built the pools, these lookups find
 * nothing and the getters return null.
 */
#include "world/pool/go_pool_module.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "progression/quest/quest_system.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_view.h"
#include "world/hub/game_manager.h"
#include "world/product/product_controller.h"
#include "world/product/product_view.h"
#include "world/replace/decoration_item_controller.h"
#include "world/replace/decoration_item_view.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_view.h"

namespace Game::Level::Modules {

using Core::ComponentPoolFactory;

namespace {

// A pool object named `name` under `root`, copying `templateNode`; its objects live under it and go back under it.
engine::Weak<ComponentPoolFactory> MakePool(engine::Node& root, const std::string& name, engine::Node& templateNode) {
    // One node is the pool's own object, its content parent and its storage, which is why TakeFrom
    // can compare a view's parent with the pool's node.
    engine::Node& node = root.AddChild(name);
    auto& pool = node.AddComponent<ComponentPoolFactory>();
    pool.SetTemplate(&templateNode);
    pool.SetContent(&node);
    pool.SetPoolStorage(&node);
    return engine::Weak<ComponentPoolFactory>(&pool);
}

template <class K>
ComponentPoolFactory* Find(const std::map<K, engine::Weak<ComponentPoolFactory>>& pools, const K& key) {
    // The maps hold weak references, so an unknown key and a pool whose object is gone both give
    // null, and callers need a single check.
    auto it = pools.find(key);
    return it == pools.end() ? nullptr : it->second.Get();
}

// The view of a live object of `pool`, under the pool object; none when there is no pool or the copy lacks it.
template <class T>
T* TakeFrom(ComponentPoolFactory* pool) {
    if (!pool) return nullptr;
    T* view = pool->Get<T>();
    // A view may still hang under another node from its last use, so it is moved back only when
    // its parent differs.
    if (view && view->GetNode().Parent() != &pool->GetNode()) view->GetNode().SetParent(&pool->GetNode(), true);
    return view;
}

}  // namespace

void GOPoolModuleView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(RootPool);
    map.Remap(ProductBoxDropPoint);
}

GOPoolModule::GOPoolModule(GOPoolModuleView* view) : ModuleOf<GOPoolModuleView>(view) {}

GOPoolModule::~GOPoolModule() = default;

void GOPoolModule::InjectFields(Injection::Injector& inject) {
    inject(_context, _injector, _productConfig, _furnitureConfig, _decorationItemConfig, _gameConfig, _tutSystemConfig,
           _gameManager);
}

// The order matters: the drop point and the pools must be ready before the three rebuild steps,
// because a lookup without a pool gives null and nothing could be placed.
void GOPoolModule::Initialize() {
    // The boxes reach the pool through the narrow port; the pool lives as long as the module.
    _context->InstallByType<Entity::IProductBoxPool>(*this);
    // Remembers the starting position as the fallback DropPoint returns once the marker is gone.
    // If there is no marker even now, DropPoint returns this same field, which is still zero.
    _productBoxDropPointInit = DropPoint();
    BuildPools();
    SpawnProductBoxFromSavedData();
    SpawnShelfFromSavedData();
    SpawnDecorationItemFromSavedData();
    // Quest boxes come from here: the quest system names them by these configurations and raises their spawn.
    if (auto* quests = Quest::QuestSystem::Instance()) {
        quests->LoadConfigDependecy(_productConfig.Get(), _furnitureConfig.Get(), _decorationItemConfig.Get());
        quests->EventSpawnProductBox.Add(
            engine::Delegate<const Domain::ItemBuyInStore&>::Bind(this, &GOPoolModule::QuestSpawnProductBox));
    }
}

// A second call returns at once, so the cancel and the unsubscribe happen a single time.
void GOPoolModule::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _cts.Cancel();
    // The delegate is bound to the same object and method as in Initialize, so that Remove can
    // match it; left attached, it would call into a destroyed module.
    if (auto* quests = Quest::QuestSystem::Instance())
        quests->EventSpawnProductBox.Remove(
            engine::Delegate<const Domain::ItemBuyInStore&>::Bind(this, &GOPoolModule::QuestSpawnProductBox));
}

// Walks products, then furniture, then decorations. That order decides which kind names a shared
// box pool. Without a view there are no templates and no pools are made.
void GOPoolModule::BuildPools() {
    GOPoolModuleView* view = View();
    if (!view) return;
    engine::Node* root = view->RootPool ? view->RootPool.Get() : &view->GetNode();
    const GOPoolModuleView::Templates& templates = view->templates;
    // A box template shared by several kinds gets one pool, named after the first of them.
    auto boxPool = [&](engine::Node* templateNode, const std::string& name) {
        // The map is keyed by the template node, not by the kind. If products A and B, in that
        // order, return the same box template, A creates a pool named "ABox" and B finds it: one
        // entry in _poolBoxMap, two in _poolProductBoxOf. A null template gives an empty
        // reference, which the callers do not store.
        if (!templateNode) return engine::Weak<ComponentPoolFactory>();
        auto it = _poolBoxMap.find(templateNode);
        if (it == _poolBoxMap.end()) it = _poolBoxMap.emplace(templateNode, MakePool(*root, name, *templateNode)).first;
        return it->second;
    };

    for (const auto& [type, data] : _productConfig->GetProductDataDict()) {
        engine::Node* templateNode =
            type == Entity::ProductType::None || !templates.product ? nullptr : templates.product(type);
        // A product without its own template is skipped entirely, so it gets no box pool either,
        // even if the box supplier knows it. Furniture and decorations follow the same rule.
        if (!templateNode) continue;
        const std::string name = Core::EnumUtils::GetName(type);
        _poolProductMap[type] = MakePool(*root, name, *templateNode);
        if (templates.productBox)
            if (auto pool = boxPool(templates.productBox(type), name + "Box")) _poolProductBoxOf[type] = pool;
    }
    for (const auto& [type, data] : _furnitureConfig->GetFurnitureDict()) {
        engine::Node* templateNode =
            type == Config::FurnitureType::None || !templates.furniture ? nullptr : templates.furniture(type);
        if (!templateNode) continue;
        // The item pool takes the enum's name, while the box pool below takes the name in the
        // configuration row.
        _poolFurnitureMap[type] = MakePool(*root, Core::EnumUtils::GetName(type), *templateNode);
        if (templates.furnitureBox)
            if (auto pool = boxPool(templates.furnitureBox(type), data.Name + "Box")) _poolFurnitureBoxOf[type] = pool;
    }
    for (const auto& [type, data] : _decorationItemConfig->GetDecorationItemDict()) {
        engine::Node* templateNode =
            type == Config::DecorationItemType::None || !templates.decoration ? nullptr : templates.decoration(type);
        if (!templateNode) continue;
        _poolDecorationItemMap[type] = MakePool(*root, Core::EnumUtils::GetName(type), *templateNode);
        if (templates.decorationBox)
            if (auto pool = boxPool(templates.decorationBox(type), data.Name + "Box"))
                _poolDecorationBoxOf[type] = pool;
    }
}

// The marker is read on each call, so moving it moves where later boxes appear.
engine::Vec3 GOPoolModule::DropPoint() const {
    GOPoolModuleView* view = View();
    engine::Node* point = view ? view->ProductBoxDropPoint.Get() : nullptr;
    return point ? point->Position() : _productBoxDropPointInit;
}

// ---- boxes

ComponentPoolFactory* GOPoolModule::BoxPool(const BoxKind& kind) const {
    // The first kind that is set wins, in the order product, furniture, decoration; with none set
    // there is no pool and the result is null.
    if (kind.product != Entity::ProductType::None) return Find(_poolProductBoxOf, kind.product);
    if (kind.furniture != Config::FurnitureType::None) return Find(_poolFurnitureBoxOf, kind.furniture);
    if (kind.decoration != Config::DecorationItemType::None) return Find(_poolDecorationBoxOf, kind.decoration);
    return nullptr;
}

Entity::ProductBoxView* GOPoolModule::GetProductBox(Entity::ProductType type) {
    return GetProductBox(BoxKind{.product = type});
}
Entity::ProductBoxView* GOPoolModule::GetProductBox(Config::FurnitureType type) {
    return GetProductBox(BoxKind{.furniture = type});
}
Entity::ProductBoxView* GOPoolModule::GetProductBox(Config::DecorationItemType type) {
    return GetProductBox(BoxKind{.decoration = type});
}

Entity::ProductBoxView* GOPoolModule::GetProductBox(const BoxKind& kind) {
    auto* view = TakeFrom<Entity::ProductBoxView>(BoxPool(kind));
    if (!view) return nullptr;
    // A reused view still has the pose in which it was released, so position and rotation are both
    // set anew.
    view->GetNode().SetPositionAndRotation(DropPoint(), engine::Quat(1, 0, 0, 0));
    // With rotation frozen the box can still fall and be pushed, but does not tip over. A view
    // without a body is accepted.
    if (engine::Rigidbody* body = view->Rigidbody()) body->SetConstraints(engine::kFreezeRotation);
    // A pooled view keeps the icon of the box it carried before: print this one's, or none.
    std::shared_ptr<engine::Sprite> icon;
    if (kind.product != Entity::ProductType::None)
        if (const Config::ProductData* data = _productConfig->GetProductData(kind.product))
            if (GOPoolModuleView* module = View(); module && module->iconOf) icon = module->iconOf(data->Icon);
    // Called even when there is no icon, as for furniture and decoration boxes, because skipping
    // it would leave the previous product's picture showing on a shared view.
    view->ActiveAvt(icon != nullptr, icon);
    return view;
}

// Injection comes before registration, so the hub never receives a box whose injected fields are
// still empty. The caller supplies the model, and the controller takes over that share of it.
std::shared_ptr<Entity::ProductBoxController> GOPoolModule::MakeBox(Entity::ProductBoxView& view,
                                                                    std::shared_ptr<Domain::ProductBoxModel> model) {
    auto box = Entity::ProductBoxController::Create(view, std::move(model), *_context);
    _injector->Inject(*box);
    _gameManager->AddProductBox(box);
    return box;
}

void GOPoolModule::RemoveProductBox(const std::shared_ptr<Entity::ProductBoxController>& box) {
    if (!box) return;
    // `box` may be the hub's own entry, which the hub is about to drop.
    auto keep = box;  // NOLINT(performance-unnecessary-copy-initialization)
    const Domain::ProductBoxModel& model = keep->Model();
    // The pool is looked up while the box is still intact, before its record, its hub entry and
    // its states are taken apart.
    ComponentPoolFactory* pool = BoxPool({model.ProductType, model.FurnitureType, model.DecorationItemType});
    if (auto& saved = _gameManager->Model->GameData().ProductBoxModels) {
        // Records are compared by pointer, not by content, so of two boxes holding the same goods
        // only this one's record is erased. A box with no record in the list passes through
        // unharmed.
        auto it = std::find(saved->begin(), saved->end(), keep->SharedModel());
        if (it != saved->end()) saved->erase(it);
    }
    _gameManager->RemoveProductBox(keep);
    // Its states let go of the view before the pool hands it to the next box.
    keep->Dispose();
    if (Entity::ProductBoxView* view = keep->View(); view && pool) pool->Release(*view);
}

// Puts a live box back under its pool's node without releasing it: the view stays in use and the
// controller keeps running.
void GOPoolModule::SetParentProductBox(Entity::ProductBoxController& box) {
    const Domain::ProductBoxModel& model = box.Model();
    ComponentPoolFactory* pool = BoxPool({model.ProductType, model.FurnitureType, model.DecorationItemType});
    if (Entity::ProductBoxView* view = box.View(); view && pool) view->GetNode().SetParent(&pool->GetNode(), true);
}

// ---- products

std::shared_ptr<Entity::ProductController> GOPoolModule::GetProduct(Entity::ProductType type) {
    // Only the view is pooled; the controller around it is new for each request, so no state of an
    // earlier product's controller carries over.
    auto* view = TakeFrom<Entity::ProductView>(Find(_poolProductMap, type));
    if (!view) return nullptr;
    auto product = Entity::ProductController::Create(*view, *_context, Entity::EntityType::Product);
    _injector->Inject(*product);
    return product;
}

void GOPoolModule::RemoveProduct(Entity::ProductView& productView) {
    // The pool is chosen by the type the view reports now, so that type must still be the one it
    // was taken for. The product's controller is not disposed here.
    if (ComponentPoolFactory* pool = Find(_poolProductMap, productView.ProductType())) pool->Release(productView);
}

// ---- shelves

Entity::ShelfView* GOPoolModule::GetFurniture(Config::FurnitureType type) {
    return TakeFrom<Entity::ShelfView>(Find(_poolFurnitureMap, type));
}

std::shared_ptr<Entity::ShelfController> GOPoolModule::GetShelf(Config::FurnitureType type) {
    // The configuration row is checked before a view is taken, so a kind without data does not
    // draw a view from the pool that nobody would return.
    const Config::FurnitureData* data = _furnitureConfig->GetFurnitureData(type);
    Entity::ShelfView* view = data ? GetFurniture(type) : nullptr;
    if (!view) return nullptr;
    // The new model carries only its furniture kind here; RemoveShelf later reads that kind to
    // find the pool again.
    auto model = std::make_shared<Domain::ShelfModel>();
    model->FurnitureType = type;
    auto shelf = Entity::ShelfController::Create(*view, model, data->StorageType, *_context);
    _injector->Inject(*shelf);
    return shelf;
}

void GOPoolModule::RemoveShelf(const std::shared_ptr<Entity::ShelfController>& shelf) {
    if (!shelf) return;
    auto keep = shelf;  // NOLINT(performance-unnecessary-copy-initialization): kept to the end, whoever owns `shelf`
    // As with boxes, the controller lets go before the view can be handed out again. Unlike
    // RemoveProductBox, this touches neither the saved list nor the hub, so those entries are the
    // caller's concern.
    keep->Dispose();
    if (Entity::ShelfView* view = keep->View())
        if (ComponentPoolFactory* pool = Find(_poolFurnitureMap, keep->Model().FurnitureType)) pool->Release(*view);
}

// ---- decorations

Entity::DecorationItemView* GOPoolModule::GetDecorationItemView(Config::DecorationItemType type) {
    return TakeFrom<Entity::DecorationItemView>(Find(_poolDecorationItemMap, type));
}

std::shared_ptr<Entity::DecorationItemController> GOPoolModule::GetDecorationItem(Config::DecorationItemType type) {
    // No configuration row is needed here, unlike for shelves: a kind with a pool is enough.
    Entity::DecorationItemView* view = GetDecorationItemView(type);
    if (!view) return nullptr;
    auto model = std::make_shared<Domain::DecorationItemModel>();
    // Must be set, since RemoveDecorationItem finds the pool to return the view to by this value.
    model->DecorationItemType = type;
    auto decoration = Entity::DecorationItemController::Create(*view, model, *_context);
    _injector->Inject(*decoration);
    return decoration;
}

void GOPoolModule::RemoveDecorationItem(const std::shared_ptr<Entity::DecorationItemController>& decoration) {
    if (!decoration) return;
    auto keep = decoration;  // NOLINT(performance-unnecessary-copy-initialization): as for shelves above
    // Dispose precedes the release for the same reason as for shelves, and the saved record and
    // any registration are likewise left alone.
    keep->Dispose();
    if (Entity::DecorationItemView* view = keep->View())
        if (ComponentPoolFactory* pool = Find(_poolDecorationItemMap, keep->Model().DecorationItemType))
            pool->Release(*view);
}

}  // namespace Game::Level::Modules
