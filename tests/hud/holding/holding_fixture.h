// A running store with the two holding HUDs behind the HUD manager: real boxes that fly into the hands (and so show
// the box-holding HUD through their in-hand state), real racks on shelves of the real catalogue, and bare views
// whose buttons are pressed as a tap would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "hud/base/hud_manager.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "world/box/box_fixture.h"
#include "world/pool/go_pool_module.h"
#include "world/shelf/shelf_controller.h"
#include "world/shelf/shelf_rack_view.h"
#include "world/shelf/shelf_view.h"

namespace Game::UI::Hud {

using Level::Entity::ProductType;

// Builds both holding HUDs, installs what they need and offers helpers to make shelf racks, aim at
// them and press buttons. The constructor creates the views under an inactive node, installs the
// game view, pools and HUD manager in the root, and then wakes the screens. From there a test
// changes the world through MakeShelfRack and LookAt and reads the outcome through the view
// pointers. Shelves made on the way are kept in the fixture and disposed of in its destructor.
struct HoldingFixture : Level::Entity::BoxFixture {
    HoldingFixture() {
        engine::Node& screens = scene.CreateNode("Hud");
        screens.SetActive(false);  // built asleep, as the screens are
        auto& gameView = screens.AddComponent<GameView>();
        boxHud = &MakeBoxHud(screens);
        shelfHud = &MakeShelfHud(screens);
        // Both views have to be listed before the HUD manager is set up below, as this list is how
        // it gets to know them.
        gameView.Huds = {boxHud, shelfHud};
        root->Install(injector);
        root->InstallByType<GameView>(gameView);
        root->Install(pools);
        hudManager = std::make_shared<HudManager>();
        root->Install(hudManager);
        // Injection comes after the game view and the pools are installed, so that they are in the
        // root when the manager's dependencies are filled.
        injector->Inject(*hudManager);
        // Waking the screens comes last, when the view fields and the manager are complete. Each
        // HUD's own node stays inactive, so this shows neither of them.
        screens.SetActive(true);
        Frame();
    }
    ~HoldingFixture() override {
        // The hub may still refer to a rack of one of these shelves, so that reference is dropped
        // before the shelves are disposed of.
        hub->ShelfRackControllerLookingAt.reset();
        for (auto& shelf : shelves) shelf->Dispose();
    }

    // Puts the clickable Button and the ItemIPointBtn that refers to it on one node, so switching
    // that node hides both. The node owns them; the returned pointer is good for as long as the
    // node exists.
    static ItemIPointBtn* MakeButton(engine::Node& parent, const std::string& name) {
        engine::Node& node = parent.AddChild(name);
        auto& button = node.AddComponent<engine::Button>();
        auto& feedback = node.AddComponent<ItemIPointBtn>();
        feedback.button = &button;
        return &feedback;
    }

    HoldingProductBoxHudView& MakeBoxHud(engine::Node& screens) {
        engine::Node& node = screens.AddChild("HoldingProductBoxHud");
        auto& view = node.AddComponent<HoldingProductBoxHudView>();
        engine::Node& pad = node.AddChild("GamePad");
        view._gamePadGroup = &pad;
        view._buttonNone = MakeButton(pad, "None");
        view._buttonPlace = MakeButton(pad, "Place");
        view._buttonThrow = MakeButton(pad, "Throw");
        view._buttonTakeBack = MakeButton(pad, "TakeBack");
        view._buttonOpen = MakeButton(pad, "Open");
        view._buttonClose = MakeButton(pad, "Close");
        engine::Node& message = node.AddChild("Message");
        view._messageGroup = &message;
        view._messageText = &message.AddChild("Text").AddComponent<engine::Label>();
        // Left inactive so that a HUD seen active later was shown by the manager and not by this
        // setup.
        node.SetActive(false);
        return view;
    }

    HoldingShelfHudView& MakeShelfHud(engine::Node& screens) {
        engine::Node& node = screens.AddChild("HoldingShelfHud");
        auto& view = node.AddComponent<HoldingShelfHudView>();
        view._buttonPlace = MakeButton(node, "Place");
        view._buttonRotateLeft = MakeButton(node, "RotateLeft");
        view._buttonRotateRight = MakeButton(node, "RotateRight");
        view._buttonCancel = MakeButton(node, "Cancel");
        engine::Node& bottom = node.AddChild("Bottom");
        view._bottomGroup = &bottom;
        // This button hangs under the bottom group, unlike the other four, so hiding the group
        // takes it off the screen as well.
        view._buttonPutToStorage = MakeButton(bottom, "PutToStorage");
        view._messageGroup = &node.AddChild("Message");
        node.SetActive(false);
        return view;
    }

    // The first rack of a new one-rack shelf of `storage`, with `slots` points, holding `count` of `type`.
    std::shared_ptr<Level::Entity::ShelfRackController> MakeShelfRack(Config::StorageType storage, int slots = 8,
                                                                      ProductType type = ProductType::None,
                                                                      int count = 0) {
        using namespace Level::Entity;
        engine::Node& node = scene.CreateNode("Shelf");
        // Kept asleep until the views are wired to each other; they would otherwise wake with
        // empty fields.
        node.SetActive(false);
        node.SetTag("Shelf");
        node.SetPosition({20, 0, 20});
        node.AddComponent<ItemView>().SetType(ItemType::LongHold);
        auto& shelfView = node.AddComponent<ShelfView>();
        shelfView.furnitureType = Config::FurnitureType::Shelf;
        engine::Node& rackNode = node.AddChild("Rack");
        rackNode.AddComponent<ItemView>();
        auto& rackView = rackNode.AddComponent<ShelfRackView>();
        engine::Node& slotNode = rackNode.AddChild("Slots");
        auto& slotView = slotNode.AddComponent<ProductSlotView>();
        // The number of slot nodes sets how many points the rack offers, eight unless the caller
        // says otherwise.
        for (int i = 0; i < slots; ++i) slotView.slots.emplace_back(&slotNode.AddChild("Slot"));
        rackView.productSlotView = &slotView;
        shelfView.shelfRackViews.emplace_back(&rackView);
        node.SetActive(true);
        Frame();
        // The controller is made after the node has woken and a frame has run. Storing it in the
        // list keeps the shelf alive after this method returns just the rack.
        shelves.push_back(ShelfController::Create(shelfView, std::make_shared<Domain::ShelfModel>(), storage, *root));
        auto rack = shelves.back()->ShelfRackControllers().front();
        // Every placement is checked, so a count or type the rack does not accept fails here and
        // not later as a puzzling HUD state. With the default count of 0 the loop does not run and
        // the type is not used.
        for (int i = 0; i < count; ++i) EXPECT_TRUE(rack->PlaceProductOnRack(pool->GetProduct(type), false));
        return rack;
    }

    // Prints the product's picture on the box, as the pool does for a product box.
    static void PrintPicture(Level::Entity::ProductBoxView& view) {
        engine::Node& node = view.GetNode().AddChild("Picture");
        // The sprite is blank but present, so code that looks for a picture finds one that is not
        // null.
        view.spriteRendererAvt = &node.AddComponent<engine::SpriteRenderer>(std::make_shared<engine::Sprite>());
    }

    // The crosshair on `rack` (none: on nothing), as the rack's look handler records it.
    void LookAt(const std::shared_ptr<Level::Entity::ShelfRackController>& rack) {
        hub->ShelfRackControllerLookingAt = rack;
        // The frame gives the HUD a chance to react before the test reads it; without it the
        // buttons could still reflect the previous target.
        Frame();
    }

    std::shared_ptr<HoldingProductBoxMediator> BoxHud() const {
        return hudManager->GetHUD<HoldingProductBoxMediator>();
    }

    // Looks at the button's own flag and not at its parents, so a button inside a hidden group can
    // still count as shown. A null button counts as not shown.
    static bool Shown(ItemIPointBtn* button) { return button && button->GetNode().ActiveSelf(); }
    bool MessageShown() const { return boxHud->MessageGroup()->ActiveSelf(); }
    std::string Message() const { return boxHud->MessageText()->Text(); }
    // A tap on a shown button.
    static void Press(ItemIPointBtn* button) {
        // ASSERT_TRUE leaves the function on failure, so a hidden button does not get clicked. It
        // also requires this helper to return void.
        ASSERT_TRUE(Shown(button)) << button->GetNode().Name();
        button->button->Click();
    }

    // Created by its initialiser, so the pools exist before the constructor's body installs them.
    std::shared_ptr<Level::Modules::GOPoolModule> pools = std::make_shared<Level::Modules::GOPoolModule>(nullptr);
    std::shared_ptr<HudManager> hudManager;
    // The view pointers do not own anything: the components belong to their nodes in the scene.
    HoldingProductBoxHudView* boxHud = nullptr;
    HoldingShelfHudView* shelfHud = nullptr;
    std::vector<std::shared_ptr<Level::Entity::ShelfController>> shelves;
};

}  // namespace Game::UI::Hud
