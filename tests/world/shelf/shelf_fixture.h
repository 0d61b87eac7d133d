// A running game with the world hub (a new game), a ticking game clock for flights, a small catalogue, and builders
// of shelves laid out as the content lays them: a body item, rack levels with slot points and a price tag.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/routines.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/product_config.h"
#include "foundation/core/timer.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/hub_fixture.h"
#include "world/level/level_view.h"
#include "world/product/product_controller.h"
#include "world/product/product_view.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_view.h"
#include "world/shelf/shelf_view.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Entity {

// Ties the game timer to the engine's loop: each update of this component steps the timer once, so
// game time runs only as frames are run.
class ShelfTimerDriver final : public engine::ComponentOf<ShelfTimerDriver> {
public:
    ShelfTimerDriver() { WantCallbacks(engine::kUpdate); }
    // Borrowed from the fixture, which owns the timer. It is null between AddComponent and the
    // assignment after it, which is why Update checks it.
    Core::Timer* timer = nullptr;

protected:
    void Update() override {
        if (timer) timer->FrameStep();
    }
};

// The members at the end are built in the order they are declared and before the constructor's
// body, so the body can already use the scene, timer, catalogue and context.
struct ShelfFixture : Managers::HubFixture {
    // Length of one simulated frame in seconds; Frame(60) is one second of game time.
    static constexpr float kFrame = 1.f / 60;

    // Routines and tweens are added before the first frame, since a product's flight depends on
    // them.
    ShelfFixture() {
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine.AddSystem(std::make_unique<engine::Tweens>(engine));
        AddProduct(ProductType::Apple, Config::StorageType::Vegetables_Rack, 1.20f, 1.00f, 3.00f);
        AddProduct(ProductType::Banana, Config::StorageType::Vegetables_Rack, 0.80f, 0.50f, 1.50f);
        AddProduct(ProductType::Milk_brick, Config::StorageType::Fridge, 2.00f, 1.50f, 3.50f);
        // A shelf is a movable entity: its view takes the level and the placing limits too.
        root->Install(timer, catalogue, *hub, level, gameConfig);
        scene.CreateNode("Clock").AddComponent<ShelfTimerDriver>().timer = timer.get();
        Frame();
    }

    // The market price is set to the middle of the band, so apples with 1.00 to 3.00 get 2.00. The
    // icon is named after the product, as in icon_Apple. Products not added here, such as Kiwi,
    // have no row, and the refusal tests rely on that.
    void AddProduct(ProductType type, Config::StorageType storage, float defaultPrice, float minPrice, float maxPrice) {
        Config::ProductData row;
        row.Name = Core::EnumUtils::GetName(type);
        row.StorageType = storage;
        row.DefaultPrice = defaultPrice;
        row.MinPrice = minPrice;
        row.MaxPrice = maxPrice;
        row.MarketPrice = (minPrice + maxPrice) / 2;
        row.Icon = "icon_" + row.Name;
        catalogue->productDataDict.Set(type, row);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the engine runs, so the frame already sees the new time. The
            // cast is unchecked and requires the engine to have been built with a simulated clock.
            static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(kFrame);
            engine.Frame();
        }
    }

    std::shared_ptr<ProductController> MakeProduct(ProductType type) {
        engine::Node& node = scene.CreateNode("Product");
        node.AddComponent<ItemView>();
        node.AddComponent<ProductView>().productType = type;
        // Lets the new components take part in a frame before the controller is made. It also
        // moves time on by 1/60 s, so making a product carries flights already under way a little
        // further.
        Frame();
        return ProductController::Create(*node.GetComponent<ProductView>(), *root);
    }

    // A rack level with `slots` default points and a price tag, under `parent`.
    ShelfRackView& MakeRackView(engine::Node& parent, int slots) {
        engine::Node& rack = parent.AddChild("Rack");
        rack.AddComponent<ItemView>();
        auto& view = rack.AddComponent<ShelfRackView>();
        engine::Node& slotNode = rack.AddChild("Slots");
        auto& slotView = slotNode.AddComponent<ProductSlotView>();
        // The number of points is the rack's capacity: with three points a fourth product is
        // refused.
        for (int i = 0; i < slots; ++i) slotView.slots.emplace_back(&slotNode.AddChild("Slot"));
        view.productSlotView = &slotView;

        engine::Node& tag = rack.AddChild("PriceTag");
        view.priceTag = &tag;
        view.priceTagItemView = &tag.AddComponent<ItemView>();
        view.normalPriceTag = normal;
        view.highPriceTag = high;
        // Starts with the normal material; the view also knows the high one, so the tag's look can
        // change between the two.
        tag.AddComponent<engine::MeshRenderer>(nullptr, normal);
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
        // Stands in for the icon lookup: it makes a new sprite with the requested name and records
        // it in icons. It captures the fixture, so a view may call it only while the fixture is
        // alive.
        view.iconOf = [this](const std::string& name) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            icons.push_back(sprite);
            return sprite;
        };
        return view;
    }

    // A shelf of `furniture` with one rack per entry of `slotsPerRack`, woken.
    ShelfView& MakeShelfView(Config::FurnitureType furniture, const std::vector<int>& slotsPerRack) {
        engine::Node& node = scene.CreateNode("Shelf");
        // Built asleep, as a template is, so every view wakes with its references filled.
        node.SetActive(false);
        // The template brings the body's tag and kind of input.
        node.SetTag("Shelf");
        node.AddComponent<ItemView>().SetType(ItemType::LongHold);
        auto& view = node.AddComponent<ShelfView>();
        view.furnitureType = furniture;
        // The order of slotsPerRack becomes the order of the racks: {3, 3} gives two racks of
        // three points, reached later by index 0 and 1.
        for (int slots : slotsPerRack) view.shelfRackViews.emplace_back(&MakeRackView(node, slots));
        node.SetActive(true);
        Frame();
        return view;
    }

    // Without a model the shelf starts as a new one with an empty record. A test that wants to
    // look at the records passes its own and keeps the pointer. The caller has to keep the
    // returned shelf, as the fixture does not store it.
    std::shared_ptr<ShelfController> MakeShelf(ShelfView& view, Config::StorageType storage,
                                               std::shared_ptr<Domain::ShelfModel> model = nullptr) {
        if (!model) model = std::make_shared<Domain::ShelfModel>();
        auto shelf = ShelfController::Create(view, model, storage, *root);
        return shelf;
    }

    // One produce rack of `slots` points on a new shelf; the shelf is kept by the fixture.
    ShelfRackController& MakeRack(int slots = 3, Config::StorageType storage = Config::StorageType::Vegetables_Rack) {
        // The new shelf has a single rack, so front() is that rack. The returned reference stays
        // valid when more racks are made, because the vector moves its shared pointers and not the
        // shelves behind them.
        shelves.push_back(MakeShelf(MakeShelfView(Config::FurnitureType::Vegetables_Rack, {slots}), storage));
        return *shelves.back()->ShelfRackControllers().front();
    }

    // Places `count` new products of `type`, expecting each to land.
    void Fill(ShelfRackController& rack, ProductType type, int count, bool isInit = false) {
        // A failed ASSERT leaves this helper but not the test that called it. Each product costs a
        // frame through MakeProduct. With isInit the product is placed as a restored one and the
        // record's count is not raised.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(rack.PlaceProductOnRack(MakeProduct(type), isInit));
    }

    static std::string PriceText(ShelfRackController& rack) { return rack.View()->PriceText()->Text(); }
    // The badge is the canvas with icon and price, so its active flag stands for both.
    static bool BadgeShown(ShelfRackController& rack) { return rack.View()->canVas->ActiveSelf(); }
    static bool TagLocked(ShelfRackController& rack) { return rack.PriceTagItemController()->Model().IsLocked; }

    // Declared first because the level below is created as a node of this scene.
    engine::Scene& scene = engine.GetWorld().CreateScene("store");
    std::shared_ptr<Core::Timer> timer = std::make_shared<Core::Timer>(engine);
    std::shared_ptr<Config::ProductConfig> catalogue = std::make_shared<Config::ProductConfig>();
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    Level::LevelView& level = scene.CreateNode("Level").AddComponent<Level::LevelView>();
    std::shared_ptr<Config::GameConfig> gameConfig = std::make_shared<Config::GameConfig>(config);
    std::shared_ptr<engine::Material> normal = engine::Material::Create("PriceTag");
    std::shared_ptr<engine::Material> high = engine::Material::Create("PriceTagHigh");
    // Grows with every icon asked for, even when the name repeats; a test can tell from it that a
    // lookup took place.
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    // Keeps the shelves made by MakeRack alive for the whole test, and with them the rack
    // references handed out.
    std::vector<std::shared_ptr<ShelfController>> shelves;
};

}  // namespace Game::Level::Entity
