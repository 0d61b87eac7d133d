// The pool templates in a small running store: an offscreen window (icons and canvases need GL), the engine's
// systems, the world hub on a new game, the game clock, the real catalogues, the suppliers over an inactive storage
// node, and one real object pool per template with product controllers made from its copies.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "foundation/core/timer.h"
#include "support/play_fixture.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_ports.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"
#include "world/product/product_controller.h"
#include "world/product/product_view.h"

namespace templates_test {

using Game::Config::DecorationItemType;
using Game::Config::FurnitureType;
using Game::Level::Entity::ProductType;
namespace Entity = Game::Level::Entity;

// Hands the engine's two ticks to the game timer, Update as a frame step and FixedUpdate as a
// physics step, so the game clock moves with the frames a test runs. The timer is not owned, and
// while the pointer is null both callbacks do nothing.
class ClockDriver final : public engine::ComponentOf<ClockDriver> {
public:
    ClockDriver() { WantCallbacks(engine::kUpdate | engine::kFixedUpdate); }
    Game::Core::Timer* timer = nullptr;

protected:
    void Update() override {
        if (timer) timer->FrameStep();
    }
    void FixedUpdate() override {
        if (timer) timer->PhysicsStep();
    }
};

// What a box asks of the object pool, served from the real product templates.
struct TemplatePool final : Entity::IProductBoxPool {
    // Must be set before a box asks for a product, since calling an empty function throws
    // std::bad_function_call. The fixture points it at NewProduct, so a product served here is
    // also recorded in `made`.
    std::function<std::shared_ptr<Entity::ProductController>(ProductType)> source;
    std::shared_ptr<Entity::ProductController> GetProduct(ProductType type) override { return source(type); }
    // Disposes the controller only; the box's view copy is not released to its pool.
    void RemoveProductBox(const std::shared_ptr<Entity::ProductBoxController>& box) override { box->Dispose(); }
    engine::Vec3 DropPoint() const override { return {0, 1, 0}; }
};

class TemplatesFixture : public play::PlayFixture {
protected:
    TemplatesFixture() {
        ui->LoadStandardFonts();
        std::string path = (std::filesystem::temp_directory_path() / "quorvel-templates-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it gets the string's own buffer,
        // and `folder` then opens the finished path.
        if (!::mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
        folder = std::make_unique<engine::DataFolder>(path);
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        world.SetSystem<engine::DataFolder>(folder.get());
        world.SetSystem<engine::Settings>(settings.get());
        gameConfig.DefaultCash = 100;
        gameConfig.DefaultLevel = 1;
        hub = std::make_unique<Game::Managers::GameManager>(gameConfig);
        products = Game::Config::ProductConfig::Load();
        furniture = Game::Config::FurnitureConfig::Load();

        // Switched off before the templates are built under it, so they stay inactive while their
        // copies live under `store`.
        storage.SetActive(false);
        templates = content::templates::MakePoolTemplates(storage, products, furniture);
        pool->source = [this](ProductType type) { return NewProduct(type); };
        engine::Node& eye = level.AddChild("Eye");
        camera = &eye.AddComponent<engine::Camera>();
        Game::Level::LevelView::References refs;
        refs.mainCamera = camera;
        levelView = &level.AddComponent<Game::Level::LevelView>(refs);
        context->Install(timer, products, *hub, *levelView, gameConfig);
        context->InstallByType<Entity::IProductBoxPool>(pool);
        level.AddChild("Clock").AddComponent<ClockDriver>().timer = timer.get();
        Wake();
    }
    // Products still in `made` are disposed while the hub exists; those given back through Return
    // have left the list, so this loop does not dispose them again. The folder is deleted last,
    // and the error code keeps a failed delete from throwing out of a destructor.
    ~TemplatesFixture() override {
        for (auto& product : made) product->Dispose();
        made.clear();
        hub.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder->Path(), ignored);
    }

    // The real pool of `templateNode`, made on first use; its copies go live under the store.
    Game::Core::ComponentPoolFactory& PoolOf(engine::Node* templateNode) {
        if (!templateNode) throw std::logic_error("no template");
        // The lookup inserts a null entry for a new template, and the reference lets the block
        // below fill it. This local hides the fixture's own `pool`.
        auto& pool = pools[templateNode];
        if (!pool) {
            engine::Node& node = store.AddChild(templateNode->Name() + " pool");
            pool = &node.AddComponent<Game::Core::ComponentPoolFactory>();
            pool->SetTemplate(templateNode);
            pool->SetContent(&store);
            pool->SetPoolStorage(&node);
        }
        return *pool;
    }
    // T must be a component that the pooled copy carries; a missing one throws, so callers get a
    // reference they need not check.
    template <class T>
    T& Copy(engine::Node* templateNode) {
        T* view = PoolOf(templateNode).Get<T>();
        if (!view) throw std::logic_error("the copy lacks its view");
        return *view;
    }

    // A product controller on a pooled copy of the product's template, idle.
    std::shared_ptr<Entity::ProductController> NewProduct(ProductType type) {
        // A type without a template yields null, which TemplatePool passes on to the box. Products
        // that do get made are listed, so that the destructor can dispose what a test leaves
        // behind.
        engine::Node* templateNode = templates.product(type);
        if (!templateNode) return nullptr;
        auto product = Entity::ProductController::Create(Copy<Entity::ProductView>(templateNode), *context);
        made.push_back(product);
        return product;
    }
    // Disposes a product and gives its copy back.
    void Return(const std::shared_ptr<Entity::ProductController>& product) {
        // Needs a non-null product. The view is fetched before Dispose, while the controller still
        // holds it, and afterwards tells the product type whose pool takes the copy back. A
        // product without a view releases nothing.
        hub->RemoveProduct(product);
        Entity::ProductView* view = product->View();
        product->Dispose();
        std::erase(made, product);
        if (view) PoolOf(templates.product(view->ProductType())).Release(*view);
    }

    // The catalogue's products, in its order.
    std::vector<ProductType> Catalogue() const {
        std::vector<ProductType> types;
        for (const auto& entry : products->GetProductDataDict()) types.push_back(entry.Key);
        return types;
    }
    // `type` must have a catalogue row, as the lookup's result is dereferenced at once.
    const Game::Config::ProductData& Row(ProductType type) const { return *products->GetProductData(type); }

    // `node` is `root` or lies below it.
    static bool Inside(const engine::Node* node, const engine::Node& root) {
        return node && (node == &root || node->IsChildOf(root));
    }
    // Takes a weak reference to a node or to a component, whose node is then tested; an empty
    // reference counts as outside. The branch is chosen at compile time because a Node is tested
    // itself rather than through GetNode.
    template <class T>
    static bool Inside(const engine::Weak<T>& ref, const engine::Node& root) {
        if constexpr (std::is_same_v<T, engine::Node>)
            return Inside(ref.Get(), root);
        else
            return ref && Inside(&ref->GetNode(), root);
    }

    // Members are destroyed in reverse order, so the settings, made from a file of the folder, go
    // before the folder does.
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    Game::Config::GameConfig gameConfig;
    std::unique_ptr<Game::Managers::GameManager> hub;
    std::shared_ptr<Game::Config::ProductConfig> products;
    std::shared_ptr<Game::Config::FurnitureConfig> furniture;
    engine::Camera* camera = nullptr;
    Game::Level::LevelView* levelView = nullptr;
    std::shared_ptr<Game::Core::Timer> timer = std::make_shared<Game::Core::Timer>(engine);
    std::shared_ptr<Injection::Context> context = Injection::Context::Create();
    std::shared_ptr<TemplatePool> pool = std::make_shared<TemplatePool>();

    engine::Node& storage = level.AddChild("Templates");
    engine::Node& store = level.AddChild("Store");
    Game::Level::Modules::GOPoolModuleView::Templates templates;
    // Keyed by template node, one pool each. The pointers own nothing: the pool components belong
    // to nodes under `store`.
    std::map<engine::Node*, Game::Core::ComponentPoolFactory*> pools;
    std::vector<std::shared_ptr<Entity::ProductController>> made;
};

}  // namespace templates_test
