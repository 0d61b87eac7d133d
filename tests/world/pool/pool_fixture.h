// A running store for the object-pool module: the world hub on a new game, the game clock stepping each frame, a
// small catalogue, and hand-made templates as the content supplies them (inactive objects carrying their views):
// three products (two sharing one carton), a furniture and a decoration box, two shelf kinds and two decorations.
// Kinds listed in the catalogue without a template (Lemon, Freezer, Ceiling_Camera) get no pool. No physics: boxes
// stay where they are put.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/loop/routines.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "foundation/core/timer.h"
#include "progression/stats/store_stat_data.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_view.h"
#include "world/entity/item_view.h"
#include "world/hub/hub_fixture.h"
#include "world/level/level_view.h"
#include "world/pool/go_pool_module.h"
#include "world/product/product_view.h"
#include "world/replace/decoration_item_controller.h"
#include "world/replace/decoration_item_view.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_view.h"
#include "world/shelf/shelf_view.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Modules {

using Config::DecorationItemType;
using Config::FurnitureType;
using Entity::ProductType;

// Builds a store around the module by hand and lets a test step it frame by frame. The fixture's
// constructor fills the catalogue, makes the templates, wires the module's view and installs the
// services, but leaves the module unmade so that a test can still edit configuration and save data
// before calling Start(). From then on Frame() advances the simulated clock and runs one engine
// frame, in which this component passes the engine's update and fixed update on to the game's
// Timer. When a pooled box is enabled, its probe calls onBoxShown, and the helpers at the end read
// pools, boxes and records back.
class PoolClockDriver final : public engine::ComponentOf<PoolClockDriver> {
public:
    PoolClockDriver() { WantCallbacks(engine::kUpdate | engine::kFixedUpdate); }
    // Borrowed from the fixture, which owns it. It is set after the component is added, so both
    // callbacks check for null.
    Core::Timer* timer = nullptr;

protected:
    void Update() override {
        if (timer) timer->FrameStep();
    }
    void FixedUpdate() override {
        if (timer) timer->PhysicsStep();
    }
};

// On a box template: tells the test each time a copy of it comes into view.
class ShownProbe final : public engine::ComponentOf<ShownProbe> {
public:
    // May be empty, in which case showing the box does nothing more.
    std::function<void()> onShown;

protected:
    void OnEnable() override {
        if (onShown) onShown();
    }
};

// Members are initialized at their declarations below, after the HubFixture base, so the
// constructor body can already use scene, timer, root and injector.
struct PoolFixture : Managers::HubFixture {
    // One simulated step; 60 of them make a second, and timing checks allow for 1.5 of them.
    static constexpr float kFrame = 1.f / 60;
    // Away from the origin on every axis, so a box left at a default position cannot pass for one
    // dropped here.
    static constexpr engine::Vec3 kDropPoint{5, 1, 5};

    PoolFixture() {
        // Routines and tweens advance as engine systems, so they are added before anything in the
        // store could start one.
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine.AddSystem(std::make_unique<engine::Tweens>(engine));
        scene.CreateNode("Clock").AddComponent<PoolClockDriver>().timer = timer.get();
        levelView = &scene.CreateNode("Level").AddComponent<LevelView>();

        // The counts differ from product to product, so a box filled from the wrong row shows up
        // as a wrong number.
        AddProduct(ProductType::Apple, 4);
        AddProduct(ProductType::Banana, 3);
        AddProduct(ProductType::Milk_brick, 2);
        AddProduct(ProductType::Lemon, 5);
        // The name and the key differ on purpose of lookup: box pools are named by Name, as in
        // "Vegetable RackBox", while order lines carry the key.
        AddFurniture(FurnitureType::Vegetables_Rack, "Vegetable Rack", Config::StorageType::Vegetables_Rack);
        AddFurniture(FurnitureType::Fridge, "Fridge", Config::StorageType::Fridge);
        AddFurniture(FurnitureType::Freezer, "Freezer", Config::StorageType::Freezer);
        AddDecoration(DecorationItemType::Wall_Sign, "Sign");
        AddDecoration(DecorationItemType::Floor_Table, "Table");
        AddDecoration(DecorationItemType::Ceiling_Camera, "Camera");
        // Racks stand first and last with the fridge between them, so a search for the first of a
        // kind gives index 0 for a rack and 1 for the fridge. An empty rotation text means
        // unturned.
        gameConfig->DefaultShelfDatas = {{FurnitureType::Vegetables_Rack, "(1.00, 0.00, 2.00)", ""},
                                         {FurnitureType::Fridge, "(3.00, 0.00, 2.00)", "(0.00, 1.00, 0.00, 0.00)"},
                                         {FurnitureType::Vegetables_Rack, "(5.00, 0.00, 2.00)", ""}};
        // Tests that care about another target change this before Start().
        tutorial->FurnitureTypeTarget = FurnitureType::Fridge;

        MakeTemplates();
        engine::Node& moduleNode = scene.CreateNode("GOPoolModule");
        poolView = &moduleNode.AddComponent<GOPoolModuleView>();
        // The pools' nodes hang directly under this one, which is where PoolNamed() looks for
        // them.
        poolView->RootPool = &moduleNode.AddChild("RootPool");
        engine::Node& drop = moduleNode.AddChild("ProductBoxDropPoint");
        drop.SetPosition(kDropPoint);
        poolView->ProductBoxDropPoint = &drop;
        poolView->templates = Suppliers();
        // Makes a sprite on the first request for a name and hands out the same one afterwards.
        // The sprite carries the requested name, which is how tests tell which icon a box shows;
        // an empty name gives no sprite.
        poolView->iconOf = [this](std::string_view name) -> std::shared_ptr<engine::Sprite> {
            if (name.empty()) return nullptr;
            auto& icon = icons[std::string(name)];
            if (!icon) {
                icon = std::make_shared<engine::Sprite>();
                icon->name = std::string(name);
            }
            return icon;
        };

        // Installed before anything is injected, since the injector works on this context.
        root->Install(injector, timer, products, furniture, decorations, gameConfig, tutorial);
        root->Install(*hub);
        root->Install(*levelView);
        // As the gameplay state does: placed decorations add to these totals.
        root->Install(hub->StoreStatData);
        // Its dependencies have to be filled in before Init() runs.
        injector->Inject(*hub->StoreStatData);
        hub->StoreStatData->Init();
        // Lines logged before this point are not collected. The callback captures the fixture, so
        // the destructor has to unsubscribe it.
        _logId =
            engine.GetLog().Subscribe([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
        // Time has already moved by one frame when a test begins, so tests compare differences of
        // Now() and not absolute times.
        Frame();
    }

    ~PoolFixture() override {
        // Goes first so that the module places no more boxes while the rest is taken down. The
        // pointer is null if Start() was not called, and a test may already have disposed the
        // module itself.
        if (module) module->Dispose();
        hub->StoreStatData->Dispose();
        // Walks a copy, which stays valid if disposing a box changes the hub's list, and which
        // keeps the boxes alive until the loop ends.
        for (auto& box : std::vector(hub->ProductBoxes())) box->Dispose();
        for (auto& shelf : hub->Shelves()) shelf->Dispose();
        for (auto& decoration : hub->DecorationItems()) decoration->Dispose();
        engine.GetLog().Unsubscribe(_logId);
    }

    // The module as the gameplay state adds it: made on its view, injected, registered, initialized.
    GOPoolModule& Start() {
        // The fixture keeps the module; the reference returned below is good until the fixture
        // ends or Start() is called again.
        module = std::make_shared<GOPoolModule>(poolView);
        injector->Inject(*module);
        root->InstallByType<GOPoolModule>(module);
        // Reads catalogue, templates and save records, so these must be complete by now. Shelves
        // and decorations stand when it returns; of several saved boxes the first is placed at
        // once and the others need further frames.
        module->Initialize();
        return *module;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the frame that follows already sees the new time.
            clock->Advance(kFrame);
            engine.Frame();
        }
    }
    // Rounds to whole frames: 0.25 s gives 15, and less than half a frame gives none.
    void Seconds(float seconds) { Frame(int(std::lround(seconds * 60))); }
    // Runs frames until no routine is placing boxes (at most `limit` seconds).
    void Settle(float limit = 10) {
        // Runs no frame when nothing is pending. At the limit, 600 frames by default, it returns
        // without failing, so a stuck routine shows up only in the checks that follow.
        for (int i = 0; i < int(limit * 60) && module->PendingSpawns() > 0; ++i) Frame();
    }
    // Engine time stands still between frames, so reading it before or after a spawn call gives
    // the same value.
    double Now() const { return engine.GetTime().time; }
    // Log lines so far that contain `text`.
    int Logged(std::string_view text) const {
        // A plain, case-sensitive substring search; a line counts once however often it contains
        // the text.
        return int(std::count_if(logLines.begin(), logLines.end(),
                                 [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // ---- catalogue
    void AddProduct(ProductType type, int countItem) {
        Config::ProductData row;
        row.Name = Core::EnumUtils::GetName(type);
        // Key and name are both the enum name, so an order line for "Apple" and the pools "Apple"
        // and "AppleBox" follow from the type.
        row.KeyCode = row.Name;
        row.StorageType = Config::StorageType::Vegetables_Rack;
        row.CountItem = countItem;
        row.DefaultPrice = 1.5f;
        row.MinPrice = 1;
        row.MaxPrice = 3;
        row.MarketPrice = 2;
        // Tests compare the sprite's name with this text, for example "icon_Apple".
        row.Icon = "icon_" + row.Name;
        products->productDataDict.Set(type, row);
    }
    void AddFurniture(FurnitureType type, std::string name, Config::StorageType storage) {
        Config::FurnitureData row;
        row.Name = std::move(name);
        row.KeyCode = Core::EnumUtils::GetName(type);
        row.StorageType = storage;
        furniture->furnitureDict.Set(type, row);
    }
    void AddDecoration(DecorationItemType type, std::string name) {
        Config::DecorationItemData row;
        row.KeyCode = Core::EnumUtils::GetName(type);
        row.Name = std::move(name);
        decorations->decorationItemDict.Set(type, row);
    }
    // The amount counts boxes: 3 of "Apple" means three boxes holding 4 apples each. The key is
    // not checked here.
    static Domain::ItemBuyInStore Line(Domain::TypeItemBuy kind, std::string key, int amount) {
        Domain::ItemBuyInStore line;
        line.TypeItemBuy = kind;
        line.KeyCodeItem = std::move(key);
        line.AmountItem = amount;
        return line;
    }

    // ---- templates
    engine::Node& Template(const std::string& name) {
        engine::Node& node = templateRoot.AddChild(name);
        // Switched off before the callers add components, so the template itself does not count as
        // a shown box; its copies do once they are enabled.
        node.SetActive(false);
        return node;
    }
    engine::Node& ProductTemplate(ProductType type) {
        engine::Node& node = Template("Product" + Core::EnumUtils::GetName(type));
        node.AddComponent<Entity::ItemView>();
        node.AddComponent<Entity::ProductView>().productType = type;
        return node;
    }
    // The view points at components of its own node and children, so a copy has to refer to its
    // own parts and not to those of the template.
    engine::Node& BoxTemplate(const std::string& name) {
        engine::Node& node = Template(name);
        auto& body = node.AddComponent<engine::Rigidbody>();
        auto& collider = node.AddComponent<engine::BoxCollider>(engine::Vec3(0.4f, 0.3f, 0.3f));
        node.AddChild("Item").AddComponent<Entity::ItemView>();
        engine::Node& inside = node.AddChild("Inside");
        auto& slots = inside.AddComponent<Entity::ProductSlotView>();
        // Six slots hold the fullest box in the catalogue, which is 5 products.
        for (int i = 0; i < 6; ++i) slots.slots.emplace_back(&inside.AddChild("Slot" + std::to_string(i)));
        engine::Node& icon = node.AddChild("Icon");
        auto& view = node.AddComponent<Entity::ProductBoxView>();
        view.rigidbody = &body;
        view.collider = &collider;
        view.productSlotView = &slots;
        view.spriteRendererAvt = &icon.AddComponent<engine::SpriteRenderer>();
        // Looks onBoxShown up at the time of the call, so a test can set it long after the
        // templates and pools were made.
        node.AddComponent<ShownProbe>().onShown = [this] {
            if (onBoxShown) onBoxShown();
        };
        return node;
    }
    // Built inside a shelf template, so racks are copied along with their shelf and have no pool
    // of their own.
    Entity::ShelfRackView& RackTemplate(engine::Node& parent, int slots) {
        engine::Node& rack = parent.AddChild("Rack");
        rack.AddComponent<Entity::ItemView>();
        auto& view = rack.AddComponent<Entity::ShelfRackView>();
        engine::Node& slotNode = rack.AddChild("Slots");
        auto& slotView = slotNode.AddComponent<Entity::ProductSlotView>();
        for (int i = 0; i < slots; ++i) slotView.slots.emplace_back(&slotNode.AddChild("Slot"));
        view.productSlotView = &slotView;
        engine::Node& tag = rack.AddChild("PriceTag");
        view.priceTag = &tag;
        view.priceTagItemView = &tag.AddComponent<Entity::ItemView>();
        // Both price states use the same material, so these tests cannot tell them apart by the
        // tag's look.
        view.normalPriceTag = material;
        view.highPriceTag = material;
        // No mesh is given: the tag only has to carry a renderer and a material.
        tag.AddComponent<engine::MeshRenderer>(nullptr, material);
        engine::Node& canvas = tag.AddChild("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        view.canVas = &canvas;
        engine::Node& avatar = canvas.AddChild("Avatar");
        avatar.AddComponent<engine::RectTransform>();
        view.avatar = &avatar.AddComponent<engine::Image>();
        engine::Node& price = canvas.AddChild("PriceText");
        price.AddComponent<engine::RectTransform>();
        view.priceText = &price.AddComponent<engine::Label>();
        view.warning = &tag.AddChild("Warning");
        return view;
    }
    engine::Node& ShelfTemplate(FurnitureType type, int racks, int slots) {
        engine::Node& node = Template("Shelf" + Core::EnumUtils::GetName(type));
        node.AddComponent<Entity::ItemView>();
        auto& view = node.AddComponent<Entity::ShelfView>();
        view.furnitureType = type;
        // The order here is the order of the rack records in the save: record 0 fills the first
        // rack.
        for (int i = 0; i < racks; ++i) view.shelfRackViews.emplace_back(&RackTemplate(node, slots));
        return node;
    }
    engine::Node& DecorationTemplate(DecorationItemType type) {
        engine::Node& node = Template("Decoration" + Core::EnumUtils::GetName(type));
        node.AddComponent<Entity::ItemView>();
        node.AddComponent<Entity::DecorationItemView>().decorationItemType = type;
        return node;
    }

    void MakeTemplates() {
        for (ProductType type : {ProductType::Apple, ProductType::Banana, ProductType::Milk_brick})
            productTemplates[type] = &ProductTemplate(type);
        // One node under two keys is what makes Apple and Banana share a pool; Milk_brick gets a
        // node of its own.
        engine::Node& carton = BoxTemplate("Carton");
        boxTemplates[ProductType::Apple] = &carton;
        boxTemplates[ProductType::Banana] = &carton;
        boxTemplates[ProductType::Milk_brick] = &BoxTemplate("MilkCarton");
        furnitureBox = &BoxTemplate("FurnitureBox");
        decorationBox = &BoxTemplate("DecorationBox");
        // Two racks of 3 slots, against one rack of 4 for the fridge. Saved stock in the tests has
        // to fit: 2 apples and 3 bananas do.
        shelfTemplates[FurnitureType::Vegetables_Rack] = &ShelfTemplate(FurnitureType::Vegetables_Rack, 2, 3);
        shelfTemplates[FurnitureType::Fridge] = &ShelfTemplate(FurnitureType::Fridge, 1, 4);
        for (DecorationItemType type : {DecorationItemType::Wall_Sign, DecorationItemType::Floor_Table})
            decorationTemplates[type] = &DecorationTemplate(type);
    }

    // Turns a template table into a lookup. The table is captured by reference, so it must outlive
    // the function, and entries added later are found too. An unknown kind gives null and leaves
    // the table as it is, which operator[] would not.
    template <class K>
    static std::function<engine::Node*(K)> From(const std::map<K, engine::Node*>& table) {
        return [&table](K key) -> engine::Node* {
            auto it = table.find(key);
            return it == table.end() ? nullptr : it->second;
        };
    }
    GOPoolModuleView::Templates Suppliers() {
        GOPoolModuleView::Templates t;
        t.product = From(productTemplates);
        t.productBox = From(boxTemplates);
        t.furniture = From(shelfTemplates);
        // The shared box is offered just for kinds that have a shelf template, so a Freezer gets
        // neither a shelf nor a box. Decorations follow the same rule below.
        t.furnitureBox = [this](FurnitureType type) { return shelfTemplates.count(type) ? furnitureBox : nullptr; };
        t.decoration = From(decorationTemplates);
        t.decorationBox = [this](DecorationItemType type) {
            return decorationTemplates.count(type) ? decorationBox : nullptr;
        };
        return t;
    }

    // ---- reading back
    // The pool object named `name` under RootPool; none when there is none.
    Core::ComponentPoolFactory* PoolNamed(const std::string& name) const {
        // Compares whole names of direct children: "Apple" is the product pool and "AppleBox" the
        // box pool. A matching child without the pool component also gives null.
        for (engine::Node* child : poolView->RootPool->Children())
            if (child->Name() == name) return child->GetComponent<Core::ComponentPoolFactory>();
        return nullptr;
    }
    // Matches the record itself, not its contents, since several records in a test may be alike.
    // Gives null while the record's box has not been placed.
    std::shared_ptr<Entity::ProductBoxController> BoxOf(const std::shared_ptr<Domain::ProductBoxModel>& model) const {
        for (const auto& box : hub->ProductBoxes())
            if (box->SharedModel() == model) return box;
        return nullptr;
    }
    std::vector<std::shared_ptr<Domain::ProductBoxModel>>& SavedBoxes() {
        auto& list = Data().ProductBoxModels;
        // The list is optional in the save data, so the first use creates it, even a use that just
        // reads. The result is the live list in memory, not what is on disk.
        if (!list) list.emplace();
        return *list;
    }
    // Makes a full box, with maximum and remaining count equal. Without pose texts it looks like a
    // box that was not yet shown. The caller has to add the record to the save.
    static std::shared_ptr<Domain::ProductBoxModel> BoxRecord(ProductType type, int remain, std::string position = {},
                                                              std::string rotation = {}) {
        auto model = std::make_shared<Domain::ProductBoxModel>();
        model->ProductType = type;
        model->ProductMax = model->ProductRemain = remain;
        model->Position = std::move(position);
        model->Rotation = std::move(rotation);
        return model;
    }

    // The cast is unchecked and relies on the base fixture's engine running on a simulated clock.
    engine::SimulatedClock* clock = static_cast<engine::SimulatedClock*>(&engine.GetClock());
    engine::Scene& scene = engine.GetWorld().CreateScene("store");
    // Declared after scene, which it needs; members are initialized in this order.
    engine::Node& templateRoot = scene.CreateNode("Templates");
    std::shared_ptr<Core::Timer> timer = std::make_shared<Core::Timer>(engine);
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    // Built on root, so root has to stay declared above it.
    std::shared_ptr<Injection::Injector> injector = std::make_shared<Injection::Injector>(root);
    std::shared_ptr<Config::ProductConfig> products = std::make_shared<Config::ProductConfig>();
    std::shared_ptr<Config::FurnitureConfig> furniture = std::make_shared<Config::FurnitureConfig>();
    std::shared_ptr<Config::DecorationItemConfig> decorations = std::make_shared<Config::DecorationItemConfig>();
    std::shared_ptr<Config::GameConfig> gameConfig = std::make_shared<Config::GameConfig>();
    std::shared_ptr<Config::TutSystemConfig> tutorial = std::make_shared<Config::TutSystemConfig>();
    std::shared_ptr<engine::Material> material = engine::Material::Create("PriceTag");
    // Plain pointers to nodes under templateRoot, which the scene owns. Two keys may share a node.
    std::map<ProductType, engine::Node*> productTemplates, boxTemplates;
    std::map<FurnitureType, engine::Node*> shelfTemplates;
    std::map<DecorationItemType, engine::Node*> decorationTemplates;
    engine::Node* furnitureBox = nullptr;
    engine::Node* decorationBox = nullptr;
    std::map<std::string, std::shared_ptr<engine::Sprite>> icons;
    // Called from inside a box's OnEnable; empty unless a test sets it.
    std::function<void()> onBoxShown;
    LevelView* levelView = nullptr;
    GOPoolModuleView* poolView = nullptr;
    // Null until Start().
    std::shared_ptr<GOPoolModule> module;
    // Grows through the whole test and is not cleared, so Logged() counts from the end of the
    // setup.
    std::vector<std::string> logLines;

private:
    int _logId = 0;
};

}  // namespace Game::Level::Modules
