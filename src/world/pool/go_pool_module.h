// The first level module: one scene-object pool per product, per box template, per furniture kind and per
// decoration kind. It rebuilds the store from the save (the boxes lying about, the placed shelves with their stock,
// the placed decorations), sets up a new store's default shelves, spawns bought and reward boxes at the drop point,
// and hands products, shelves, decorations and box views out to the others and takes them back.
//
// Every box is in the save before its view appears: an order line's boxes are appended and saved together, then
// shown one by one, so a game killed half way through a delivery finds the rest of it lying at the drop point.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/core/module.h"
#include "foundation/domain/item_buy_in_store.h"
#include "world/box/product_box_ports.h"

namespace engine {
class Node;
struct Sprite;
}  // namespace engine
namespace Game::Config {
class DecorationItemConfig;
class FurnitureConfig;
class GameConfig;
class ProductConfig;
class TutSystemConfig;
struct ProductData;
}  // namespace Game::Config
namespace Game::Core {
class ComponentPoolFactory;
}
namespace Game::Domain {
struct ProductBoxModel;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Entity {
class DecorationItemController;
class DecorationItemView;
class ProductBoxController;
class ProductBoxView;
class ProductController;
class ProductView;
class ShelfController;
class ShelfView;
}  // namespace Game::Level::Entity

namespace Game::Level::Modules {

// The module's view on the level: where the pools live, where boxes appear, and the templates the level's content
// supplies. A template is an inactive scene object carrying the kind's view; a supplier answers none for a kind it
// has no template for (that kind then gets no pool).
class GOPoolModuleView final : public engine::ComponentOf<GOPoolModuleView> {
public:
    struct Templates {
        std::function<engine::Node*(Entity::ProductType)> product, productBox;
        std::function<engine::Node*(Config::FurnitureType)> furniture, furnitureBox;
        std::function<engine::Node*(Config::DecorationItemType)> decoration, decorationBox;
    };

    // ---- authored
    engine::Weak<engine::Node> RootPool;
    engine::Weak<engine::Node> ProductBoxDropPoint;
    Templates templates;
    // The icon a product row names, printed on its boxes; none when unknown (the box then shows no icon).
    std::function<std::shared_ptr<engine::Sprite>(std::string_view icon)> iconOf;

    void RemapReferences(const engine::CloneMap& map) override;
};

class GOPoolModule final : public ModuleOf<GOPoolModuleView>, public Entity::IProductBoxPool {
public:
    explicit GOPoolModule(GOPoolModuleView* view);
    ~GOPoolModule() override;

    void InjectFields(Injection::Injector& inject) override;
    // Builds the pools and rebuilds the store; the saved boxes keep appearing over the next frames.
    void Initialize() override;
    void Dispose() override;

    // ---- spawning (each box's record is saved before its view appears)
    // The boxes of one order line, 500 ms apart.
    engine::Task SpawnProductBox(Domain::ItemBuyInStore itemBuyInStore);
    // Several lines one after the other, all saved before the first box shows.
    engine::Task SpawnInstanceDeliver(std::vector<Domain::ItemBuyInStore> itemBuyInStores);
    // One box of the product at once; nothing without data.
    void SpawnProductBoxReward(const Config::ProductData* productData);

    // ---- handing out and taking back
    Entity::ProductBoxView* GetProductBox(Entity::ProductType type);
    Entity::ProductBoxView* GetProductBox(Config::FurnitureType type);
    Entity::ProductBoxView* GetProductBox(Config::DecorationItemType type);
    void RemoveProductBox(const std::shared_ptr<Entity::ProductBoxController>& box) override;
    void SetParentProductBox(Entity::ProductBoxController& box);
    std::shared_ptr<Entity::ProductController> GetProduct(Entity::ProductType type) override;
    void RemoveProduct(Entity::ProductView& productView);
    // A new, unregistered shelf; none for a kind without a pool.
    std::shared_ptr<Entity::ShelfController> GetShelf(Config::FurnitureType type);
    void RemoveShelf(const std::shared_ptr<Entity::ShelfController>& shelf);
    // A new, unregistered decoration; none for a kind without a pool.
    std::shared_ptr<Entity::DecorationItemController> GetDecorationItem(Config::DecorationItemType type);
    void RemoveDecorationItem(const std::shared_ptr<Entity::DecorationItemController>& decoration);
    engine::Vec3 DropPoint() const override;

    // ---- the rebuild (Initialize runs them)
    engine::Task SpawnProductBoxFromSavedData();
    void SpawnShelfFromSavedData();

    // Routines still placing boxes (saved or bought); for tests and the bench.
    int PendingSpawns() const { return *_pendingSpawns; }

private:
    // What a box holds: exactly one of the three is set.
    struct BoxKind {
        Entity::ProductType product = Entity::ProductType::None;
        Config::FurnitureType furniture = Config::FurnitureType::None;
        Config::DecorationItemType decoration = Config::DecorationItemType::None;
    };
    // Counts a placing routine for as long as it runs, however it ends.
    class SpawnGuard;

    void BuildPools();
    Core::ComponentPoolFactory* BoxPool(const BoxKind& kind) const;
    // A pooled box view for the kind at the drop point, its icon printed (product boxes) or hidden; none without
    // a pool.
    Entity::ProductBoxView* GetProductBox(const BoxKind& kind);
    // Makes, injects and registers the box of `model` on `view`.
    std::shared_ptr<Entity::ProductBoxController> MakeBox(Entity::ProductBoxView& view,
                                                          std::shared_ptr<Domain::ProductBoxModel> model);
    void RaiseDropPoint(int amountItem);
    // The records of an order line's boxes, added to the saved list (not saved yet), and their kind; none when the
    // line names nothing that has a box.
    std::vector<std::shared_ptr<Domain::ProductBoxModel>> RecordBoxes(const Domain::ItemBuyInStore& itemBuyInStore,
                                                                      BoxKind& kind);
    Entity::ShelfView* GetFurniture(Config::FurnitureType type);
    Entity::DecorationItemView* GetDecorationItemView(Config::DecorationItemType type);
    void SpawnDecorationItemFromSavedData();
    void QuestSpawnProductBox(const Domain::ItemBuyInStore& itemBuyInStore);

    Injection::Inject<Injection::Context> _context;
    Injection::Inject<Injection::Injector> _injector;
    Injection::Inject<Config::ProductConfig> _productConfig;
    Injection::Inject<Config::FurnitureConfig> _furnitureConfig;
    Injection::Inject<Config::DecorationItemConfig> _decorationItemConfig;
    Injection::Inject<Config::GameConfig> _gameConfig;
    Injection::Inject<Config::TutSystemConfig> _tutSystemConfig;
    Injection::Inject<Managers::GameManager> _gameManager;

    std::map<Entity::ProductType, engine::Weak<Core::ComponentPoolFactory>> _poolProductMap;
    std::map<engine::Node*, engine::Weak<Core::ComponentPoolFactory>> _poolBoxMap;
    std::map<Config::FurnitureType, engine::Weak<Core::ComponentPoolFactory>> _poolFurnitureMap;
    std::map<Config::DecorationItemType, engine::Weak<Core::ComponentPoolFactory>> _poolDecorationItemMap;
    // Each kind's box pool, one of _poolBoxMap.
    std::map<Entity::ProductType, engine::Weak<Core::ComponentPoolFactory>> _poolProductBoxOf;
    std::map<Config::FurnitureType, engine::Weak<Core::ComponentPoolFactory>> _poolFurnitureBoxOf;
    std::map<Config::DecorationItemType, engine::Weak<Core::ComponentPoolFactory>> _poolDecorationBoxOf;
    engine::Vec3 _productBoxDropPointInit{0};
    engine::CancelSource _cts;
    // Shared with the routines, which may end after the module.
    std::shared_ptr<int> _pendingSpawns = std::make_shared<int>(0);
    bool _disposed = false;
};

}  // namespace Game::Level::Modules
