// The set-price panel over a small store: the world hub, a catalogue, shelves with racks and price tags (as the
// shelf tests build them), the HUD manager with the panel's view in the game view, and the run's quest tracker.
// The panel's widgets are real UI buttons, slider and labels; a test presses them as a tap would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/config/economy_config.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/price/set_price_product_mediator.h"
#include "progression/quest/quest_tracking.h"
#include "world/box/product_box_controller.h"
#include "world/box/product_box_ports.h"
#include "world/box/product_box_view.h"
#include "world/shelf/shelf_fixture.h"
#include "world/slots/product_slot_view.h"

namespace Game::UI::Hud {

using Level::Entity::ProductType;
using Level::Entity::ShelfRackController;

// Boxes here are filled by hand, so the pool is asked for nothing.
struct NoPool final : Level::Entity::IProductBoxPool {
    std::shared_ptr<Level::Entity::ProductController> GetProduct(ProductType) override { return nullptr; }
    void RemoveProductBox(const std::shared_ptr<Level::Entity::ProductBoxController>&) override {}
    engine::Vec3 DropPoint() const override { return {}; }
};

// Extends the shelf world with the set-price panel and what it works with: a priced product, the
// HUD manager, the quest tracker and a pool that hands out nothing. The constructor leaves the
// panel built, wired and woken, so a test can start with a tap on a rack or its tag, work the
// buttons, slider or numpad, and then check the labels, the price entry or the save text. HoldBox
// adds a box in the hands for tests that need one.
struct PriceFixture : Level::Entity::ShelfFixture {
    // A product priced $0.50 to $2.00 that costs $1.00, opening at $1.20 with a $1.30 market price.
    static constexpr ProductType kProduct = ProductType::Lemon;

    PriceFixture() {
        Config::ProductData row;
        row.Name = "Lemons";
        row.KeyCode = "Lemon";
        row.StorageType = Config::StorageType::Vegetables_Rack;
        // The five amounts all differ, so a label filled from the wrong field is noticed.
        row.Cost = 1.00f;
        row.DefaultPrice = 1.20f;
        row.MinPrice = 0.50f;
        row.MaxPrice = 2.00f;
        row.MarketPrice = 1.30f;
        row.Icon = "icon/product/Lemon";
        catalogue->productDataDict.Set(kProduct, row);

        engine::Node& screens = scene.CreateNode("Screens");
        screens.SetActive(false);  // built asleep, as the screens are
        auto& gameView = screens.AddComponent<GameView>();
        view = &BuildPanel(screens);
        // Done while the screens are still asleep, so the list is complete when the game view
        // wakes.
        gameView.Huds.push_back(view);

        quests = &scene.CreateNode("Quests").AddComponent<Quest::QuestTracking>();
        quests->LoadGameModel(hub->Model);
        root->Install(std::make_shared<Injection::Injector>(root));
        root->InstallByType<GameView>(gameView);
        root->InstallByType<Managers::GameManager>(*hub);
        root->Install(std::make_shared<Config::EnegyConfig>());
        root->InstallByType<Level::Entity::IProductBoxPool>(std::make_shared<NoPool>());
        auto manager = std::make_shared<HudManager>();
        root->Install(manager);
        // The manager is made by hand, so it is injected by hand too. This comes after the
        // installs above, so that the game view, hub, config and pool can be found.
        root->Get<Injection::Injector>().Inject(*manager);
        // A plain pointer: the local shared pointer ends with the constructor, and from then on
        // the root's registration has to keep the manager alive.
        hudManager = manager.get();
        // Waking comes last, when the view is wired and the services are installed; the frame
        // after it gives the start-up work its turn before the test body begins.
        screens.SetActive(true);
        Frame();
    }

    // ---- building the panel as the content does, without the looks
    static engine::Node& Ui(engine::Node& parent, const std::string& name) {
        engine::Node& node = parent.AddChild(name);
        node.AddComponent<engine::RectTransform>();
        return node;
    }
    static engine::Label* Text(engine::Node& parent, const std::string& name) {
        return &Ui(parent, name).AddComponent<engine::Label>();
    }
    static ItemIPointBtn* Key(engine::Node& parent, const std::string& name) {
        engine::Node& node = Ui(parent, name);
        auto& button = node.AddComponent<engine::Button>();
        auto& feedback = node.AddComponent<ItemIPointBtn>();
        // Press reaches the click through this field, so a key without it could not be pressed.
        feedback.button = &button;
        return &feedback;
    }
    // Builds the node tree and sets by hand the fields that loaded content would fill. The slider
    // takes its fill and handle from nodes that Ui has already given a RectTransform, so those
    // must be made first. The caller keeps the screens inactive meanwhile, so no component wakes
    // half wired.
    SetPriceProductHudView& BuildPanel(engine::Node& screens) {
        engine::Node& root = Ui(screens, "SetPriceHud");
        auto& hud = root.AddComponent<SetPriceProductHudView>();
        auto& panel = root.AddComponent<SetPriceProductContainer>();
        hud._setPriceProductContainer = &panel;
        panel._iconAvt = &Ui(root, "Icon").AddComponent<engine::Image>();
        panel._textName = Text(root, "Name");
        panel._textValueCost = Text(root, "Cost");
        engine::Node& market = Ui(root, "Market");
        panel.parentMarketPrice = &market;
        panel._textValueMarketPrice = Text(market, "Value");
        panel._textValuePrice = Text(root, "Price");
        panel._textValueProfit = Text(root, "Profit");
        panel._textMinPrice = Text(root, "Min");
        panel._textMaxPrice = Text(root, "Max");
        engine::Node& slider = Ui(root, "Slider");
        engine::Node& fill = Ui(slider, "Fill");
        engine::Node& knob = Ui(slider, "Handle");
        auto& bar = slider.AddComponent<engine::Slider>();
        bar.fillRect = fill.GetComponent<engine::RectTransform>();
        bar.handleRect = knob.GetComponent<engine::RectTransform>();
        panel._sliderPrice = &bar;
        panel._btnAdd = Key(root, "Add");
        panel._btnSub = Key(root, "Sub");
        panel._btnOk = Key(root, "Ok");
        engine::Node& tut = Ui(root, "Tut");
        panel._tutDesContainer = &tut;
        panel._textDesTut = Text(tut, "Text");
        tut.SetActive(false);
        engine::Node& pad = Ui(root, "Numpad");
        auto& numpad = pad.AddComponent<NumpadContrainer>();
        // The array index is the digit itself, which Type depends on when it turns a character
        // into a key.
        for (int digit = 0; digit < 10; ++digit) numpad._btnNum[digit] = Key(pad, "Key" + std::to_string(digit));
        numpad._btnNumDot = Key(pad, "KeyDot");
        numpad._btnNumBack = Key(pad, "KeyDelete");
        numpad._textShowValue = Text(pad, "Typed");
        panel._numpadContrainer = &numpad;
        // Makes a blank sprite with the requested name instead of loading a picture, so a test can
        // tell by the name which icon was asked for. The sprites are also kept in icons. The
        // lambda captures the fixture, so the panel must not ask for an icon once the fixture is
        // gone.
        panel.iconOf = [this](const std::string& name) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            icons.push_back(sprite);
            return sprite;
        };
        return hud;
    }

    // ---- playing
    SetPriceProductContainer& Panel() { return *view->SetPriceProductContainer(); }
    NumpadContrainer& Numpad() { return *Panel()._numpadContrainer; }
    bool PanelShown() const { return view->GetNode().ActiveSelf(); }
    static void Press(const engine::Weak<ItemIPointBtn>& key) { key->button->Click(); }
    // Presses the numpad keys of `keys`: digits, "." and "<" for backspace.
    void Type(const std::string& keys) {
        // "1.5<" presses 1, the dot, 5 and backspace. Other characters are taken as digits, with
        // '7' - '0' giving index 7, so the text must hold nothing but digits, '.' and '<'.
        for (char key : keys) {
            if (key == '.')
                Press(Numpad()._btnNumDot);
            else if (key == '<')
                Press(Numpad()._btnNumBack);
            else
                Press(Numpad()._btnNum[key - '0']);
        }
    }
    std::string Shown(const engine::Weak<engine::Label>& label) { return label->Text(); }
    // A stocked rack of the panel's product.
    ShelfRackController& StockedRack(ProductType type = kProduct, int count = 2) {
        ShelfRackController& rack = MakeRack(3);
        Fill(rack, type, count);
        return rack;
    }
    // Touches the rack's item directly, without aiming at it. TapTag does the same with the price
    // tag, which is a separate item of the same rack.
    static void TapRack(ShelfRackController& rack) { rack.ItemController()->ManualTouchItem(); }
    static void TapTag(ShelfRackController& rack) { rack.PriceTagItemController()->ManualTouchItem(); }
    std::shared_ptr<Domain::ProductPriceModel> Entry(ProductType type) {
        // The list itself can be absent, so it is tested before the loop; a missing list and a
        // missing product both end in null. A match is returned as the shared record and not as a
        // copy, so later changes to the price show through it.
        if (Data().ProductPrices)
            for (auto& entry : *Data().ProductPrices)
                if (entry->ProductType == type) return entry;
        return nullptr;
    }
    // A file that cannot be read gives an empty text, so a test can search the result without
    // first checking that a save was written.
    std::string SaveText() { return engine::ReadFile(folder->File("quorvel-save.json")).value_or(""); }

    // A box of the panel's product in the player's hands, holding `count` products.
    void HoldBox(int count) {
        engine::Node& node = scene.CreateNode("Box");
        node.AddChild("Item").AddComponent<Level::Entity::ItemView>();
        engine::Node& inside = node.AddChild("Inside");
        auto& slots = inside.AddComponent<Level::Entity::ProductSlotView>();
        // Six slots to match the ProductMax of 6 below, so count should stay between 0 and 6.
        for (int i = 0; i < 6; ++i) slots.slots.emplace_back(&inside.AddChild("Slot"));
        auto& boxView = node.AddComponent<Level::Entity::ProductBoxView>();
        boxView.productSlotView = &slots;
        // The new nodes get a frame before the controller is created on their view.
        Frame();
        auto model = std::make_shared<Domain::ProductBoxModel>();
        model->ProductType = kProduct;
        model->ProductMax = 6;
        box = Level::Entity::ProductBoxController::Create(boxView, model, *root);
        // A failed ASSERT returns from this helper alone: the test goes on, but the hub has not
        // been given the box.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(box->ProductSlotController().AddProduct(MakeProduct(kProduct), false, false, false));
        // The hub's field is set directly and no pick-up is played. Call this once in a test,
        // because the destructor disposes just the box stored last.
        hub->HoldingProductBoxController = box;
    }
    // Runs ahead of the base fixture's teardown, so the box is disposed while the scene, hub and
    // root it was built on still exist. The pointer is null in a test that did not call HoldBox.
    ~PriceFixture() override {
        if (box) box->Dispose();
    }

    std::shared_ptr<Level::Entity::ProductBoxController> box;
    // Not owned: the view and the quest tracker are components of scene nodes, valid as long as
    // those nodes are.
    SetPriceProductHudView* view = nullptr;
    HudManager* hudManager = nullptr;
    Quest::QuestTracking* quests = nullptr;
};

}  // namespace Game::UI::Hud
