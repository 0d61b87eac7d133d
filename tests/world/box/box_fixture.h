// A running store for product boxes: physics, routines, tweens and the game clock stepping each frame, the world hub
// on a new game, the level view with its box preview panel, a player body far off, and stand-ins for the object pool
// and a shelf rack that do what those do to a box's products.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "characters/player/first_person_controller.h"
#include "engine/loop/routines.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "foundation/config/product_config.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/math_util.h"
#include "foundation/domain/save_records.h"
#include "world/box/preview_box_view.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_hand_states.h"
#include "world/box/product_box_ports.h"
#include "world/box/product_box_states.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/hub/hub_fixture.h"
#include "world/level/level_view.h"
#include "world/product/product_controller.h"
#include "world/product/product_fixture.h"
#include "world/slots/product_slot_controller.h"

namespace Game::Level::Entity {

// Ties a timer to the engine loop: each rendered frame becomes a FrameStep and each fixed step a
// PhysicsStep, so timed work moves on only while the fixture runs frames.
class BoxTimerDriver final : public engine::ComponentOf<BoxTimerDriver> {
public:
    BoxTimerDriver() { WantCallbacks(engine::kUpdate | engine::kFixedUpdate); }
    // Borrowed from the fixture, which sets it right after adding the component; while it is null
    // both callbacks do nothing.
    Core::Timer* timer = nullptr;

protected:
    void Update() override {
        if (timer) timer->FrameStep();
    }
    void FixedUpdate() override {
        if (timer) timer->PhysicsStep();
    }
};

// Products made on demand, as the pool's templates are; removal disposes the box and records it.
struct FakePool final : IProductBoxPool {
    // Builds a fresh node on each call and reuses nothing. ProductType::None gives null before the
    // scene is touched; for other types both scene and context must already be set.
    std::shared_ptr<ProductController> GetProduct(ProductType type) override {
        if (type == ProductType::None) return nullptr;
        engine::Node& node = scene->CreateNode("Product");
        node.AddComponent<ItemView>();
        node.AddComponent<ProductView>().productType = type;
        return ProductController::Create(*node.GetComponent<ProductView>(), *context);
    }
    void RemoveProductBox(const std::shared_ptr<ProductBoxController>& box) override {
        // The address is noted before Dispose, so a test can check which box was removed by
        // comparing pointers.
        removed.push_back(box.get());
        box->Dispose();
    }
    engine::Vec3 DropPoint() const override { return {5, 1, 5}; }

    // Null until the BoxFixture constructor fills it in, along with context.
    engine::Scene* scene = nullptr;
    Injection::Context* context = nullptr;       // the fixture's root, which owns this pool
    std::vector<ProductBoxController*> removed;  // not owned: every box's container holds the pool
};

// A rack of one product type with its own slots, registering what lands on it with the hub.
struct FakeRack final : IProductBoxRack {
    FakeRack(ProductSlotView& view, Managers::GameManager& hub) : slots(view, ProductType::None), hub(hub) {}

    // Clearing accepts makes the rack refuse everything without asking the slots.
    bool IsValidToAddProduct(const ProductController& product, bool, bool) override {
        return accepts && slots.IsCanAddProduct(product, true);
    }
    // Places without checking and reports success every time, so a caller has to ask
    // IsValidToAddProduct first.
    bool PlaceProductOnRack(const std::shared_ptr<ProductController>& product, bool) override {
        slots.AddProduct(product, false, false, false);
        hub.AddProduct(product, product->ProductType());
        ++count;
        return true;
    }
    std::shared_ptr<ProductController> LastProduct() const override { return slots.GetLastProduct(); }
    std::shared_ptr<ProductController> TakeProduct(bool) override {
        auto product = slots.TakeLastProduct(false);
        // The count drops only when a product really came out, so taking from an empty rack cannot
        // push it below zero.
        if (product) --count;
        return product;
    }
    // Shows nothing; it only counts the calls, so a test can tell that a refresh was asked for.
    void ShowPreviewbox(ItemController*) override { ++refreshes; }

    ProductSlotController slots;
    Managers::GameManager& hub;
    bool accepts = true;
    int count = 0;  // the rack's saved count
    int refreshes = 0;
};

// The constructor builds the store and installs its services in root. A test then usually calls
// Record for the saved data, MakeBox for the live box and Hold to put it in the hands, with Frame
// or Seconds letting time pass in between.
struct BoxFixture : Managers::HubFixture {
    static constexpr float kFrame = 1.f / 60;

    BoxFixture() {
        engine.AddSystem(std::make_unique<engine::Physics>(engine));
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine.AddSystem(std::make_unique<engine::Tweens>(engine));
        // Without this node the timer would stand still while the engine runs.
        scene.CreateNode("Clock").AddComponent<BoxTimerDriver>().timer = timer.get();

        engine::Node& eye = scene.CreateNode("Camera");
        camera = &eye.AddComponent<engine::Camera>();
        engine::Node& player = scene.CreateNode("Player");
        // About 42 units from the origin, where boxes are made by default, so the character's body
        // does not get in their way. The hands hang from this node and end up near (-30, 1.2,
        // -29.5).
        player.SetPosition({-30, 0, -30});
        player.AddComponent<engine::CharacterController>();
        auto& body = player.AddComponent<Player::FirstPersonController>();
        hands = &player.AddChild("Hands");
        hands->SetLocalPosition({0, 1.2f, 0.5f});

        engine::Node& panelNode = scene.CreateNode("Preview");
        panel = &panelNode.AddComponent<PreviewBoxView>();
        // The panel's references are filled in before the first frame runs and before the level
        // view is handed the panel.
        MakePanel(*panel);

        engine::Node& level = scene.CreateNode("Level");
        LevelView::References refs;
        refs.mainCamera = camera;
        refs.firstPersonController = &body;
        refs.previewBoxView = panel;
        levelView = &level.AddComponent<LevelView>(refs);

        products = Config::ProductConfig::Load();
        // Everything a box may ask for goes into root before the first MakeBox, which passes root
        // to Create and injects from it.
        root->Install(timer);
        root->Install(*hub);
        root->Install(*levelView);
        root->Install(gameConfig);
        root->Install(products);
        root->InstallByType<IProductBoxPool>(pool);
        // The pool keeps plain pointers back to the scene and root; a shared pointer to root,
        // which holds the pool, would form a cycle.
        pool->scene = &scene;
        pool->context = root.get();
        gameConfig->ThrowForce = 4;
        Frame();
    }
    ~BoxFixture() override {
        // This body runs before the members and the base fixture are destroyed, so boxes are
        // disposed while the scene and hub still exist. A box removed through the pool stays in
        // this list, so Dispose must stand a second call.
        for (auto& box : boxes) box->Dispose();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the frame that follows sees 1/60 s gone by.
            clock->Advance(kFrame);
            engine.Frame();
        }
    }
    // Rounds to the nearest whole frame: 0.5 runs 30 frames, 0.01 runs one, and 0.005 runs none.
    void Seconds(float seconds) { Frame(int(std::lround(seconds * 60))); }

    void MakePanel(PreviewBoxView& view) {
        engine::Node& node = view.GetNode();
        engine::Node& info = node.AddChild("Info");
        engine::Node& canvas = info.AddChild("Canvas");
        view.parentInfo = &info;
        view.canvasInfo = &canvas;
        view.txtProductName = &canvas.AddChild("Name").AddComponent<engine::Label>();
        view.txtProductBoxRemain = &canvas.AddChild("Remain").AddComponent<engine::Label>();
        engine::Node& hold = node.AddChild("Hold");
        view.parentInfoHold = &hold;
        view.txtProductBoxHoldRemain = &hold.AddChild("Text").AddComponent<engine::Label>();
        view.spriteEmptyBox = std::make_shared<engine::Sprite>();
        view.spriteEmptyTray = std::make_shared<engine::Sprite>();
        // Makes up a sprite for whatever name is asked, so a lookup never fails and a test can
        // read the name back. Each call gives a new object, so compare names and not pointers.
        view.spriteByName = [](std::string_view name) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = std::string(name);
            return sprite;
        };
    }

    // A box object of `type` with `points` slot points, at `position`, woken; not yet a controller.
    ProductBoxView& MakeBoxView(Config::ProductBoxType type, int points, engine::Vec3 position = {0, 0.5f, 0}) {
        engine::Node& node = scene.CreateNode("Box");
        node.SetPosition(position);
        auto& body = node.AddComponent<engine::Rigidbody>();
        auto& collider = node.AddComponent<engine::BoxCollider>(engine::Vec3(0.4f, 0.3f, 0.3f));
        engine::Node& item = node.AddChild("Item");
        item.AddComponent<ItemView>();
        engine::Node& inside = node.AddChild("Inside");
        auto& slots = inside.AddComponent<ProductSlotView>();
        // One child node per slot point, named Slot0 upwards; points sets how many places the box
        // offers.
        for (int i = 0; i < points; ++i) slots.slots.emplace_back(&inside.AddChild("Slot" + std::to_string(i)));
        auto& view = node.AddComponent<ProductBoxView>();
        view.productBoxType = type;
        view.rigidbody = &body;
        view.collider = &collider;
        view.productSlotView = &slots;
        return view;
    }

    // The same number serves as remaining and maximum, so the record is of a full box:
    // Record(type, 3) means 3 of 3. For a partly used box, change one of the two before passing
    // the record to MakeBox.
    std::shared_ptr<Domain::ProductBoxModel> Record(ProductType type, int remain, bool open = false) {
        auto model = std::make_shared<Domain::ProductBoxModel>();
        model->ProductType = type;
        model->ProductRemain = remain;
        model->ProductMax = remain;
        model->IsOpen = open;
        return model;
    }

    // The record is moved into the controller, so a test that wants to watch it change must keep
    // its own shared pointer.
    std::shared_ptr<ProductBoxController> MakeBox(std::shared_ptr<Domain::ProductBoxModel> model,
                                                  Config::ProductBoxType type = Config::ProductBoxType::Box,
                                                  int points = 4, engine::Vec3 position = {0, 0.5f, 0}) {
        ProductBoxView& view = MakeBoxView(type, points, position);
        // Lets the new node go through a frame before a controller is built on its view.
        Frame();
        auto box = ProductBoxController::Create(view, std::move(model), *root);
        // Injection comes before the hub learns of the box, so the hub is handed one that already
        // has its services.
        injector->Inject(*box);
        hub->AddProductBox(box);
        boxes.push_back(box);
        return box;
    }

    // Picks the box up and lets it arrive in the hands.
    ProductBoxOnPlayerHandState& Hold(ProductBoxController& box) {
        // The wait is 30 frames. If the box is in some other state by then the cast gives null,
        // and the throw ends the test there instead of returning a reference to nothing.
        box.PickUp(*hands);
        Seconds(0.5f);
        auto* state = dynamic_cast<ProductBoxOnPlayerHandState*>(box.CurrentState());
        if (!state) throw std::logic_error("the box did not reach the hands");
        return *state;
    }

    FakeRack& MakeRack(int points) {
        engine::Node& node = scene.CreateNode("Rack");
        auto& view = node.AddComponent<ProductSlotView>();
        for (int i = 0; i < points; ++i) view.slots.emplace_back(&node.AddChild("Slot" + std::to_string(i)));
        // Each rack is allocated on its own, so references returned earlier stay valid when the
        // vector grows.
        racks.push_back(std::make_unique<FakeRack>(view, *hub));
        return *racks.back();
    }

    static bool IsLocked(const ProductBoxController& box) { return box.ItemController()->Model().IsLocked; }

    // The cast is unchecked: it holds only as long as the base fixture builds its engine on a
    // SimulatedClock.
    engine::SimulatedClock* clock = static_cast<engine::SimulatedClock*>(&engine.GetClock());
    // Members are initialised in the order they are declared, after the base has made the engine.
    // The injector takes root, so root must stay above it.
    engine::Scene& scene = engine.GetWorld().CreateScene("store");
    std::shared_ptr<Core::Timer> timer = std::make_shared<Core::Timer>(engine);
    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    std::shared_ptr<Injection::Injector> injector = std::make_shared<Injection::Injector>(root);
    std::shared_ptr<Config::GameConfig> gameConfig = std::make_shared<Config::GameConfig>();
    // Null until the constructor loads it.
    std::shared_ptr<Config::ProductConfig> products;
    std::shared_ptr<FakePool> pool = std::make_shared<FakePool>();
    // These four point at a node and components that belong to the scene; the constructor sets
    // them and nothing here deletes them.
    engine::Camera* camera = nullptr;
    engine::Node* hands = nullptr;
    PreviewBoxView* panel = nullptr;
    LevelView* levelView = nullptr;
    // Keeps each box made by MakeBox alive until the destructor has disposed it.
    std::vector<std::shared_ptr<ProductBoxController>> boxes;
    std::vector<std::unique_ptr<FakeRack>> racks;
};

}  // namespace Game::Level::Entity
