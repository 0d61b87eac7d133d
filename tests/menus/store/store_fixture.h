// The store tab and the cart panel as the game builds them, over a small running store: an offscreen window (the
// looks need GL), the world hub on a new game, the real catalogues, the object pools with the authored templates,
// the delivery module, the HUD manager with the cart's view in the game view, the red-dot registry and the run's
// quest tracker. The shop window's part is played by the fixture: it answers "affordable?" against the cash,
// pays an order and hands it to delivery, and keeps the message bar's texts. Tests press the real buttons.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/templates/templates.h"
#include "content/ui/cart_hud.h"
#include "content/ui/shop_store_tab.h"
#include "content/ui/theme.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/game_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/cart/cart_hud_mediator.h"
#include "menus/cart/item_product_cart_ui.h"
#include "menus/shop/shop_statics.h"
#include "menus/store/item_furniture_ui.h"
#include "menus/store/item_product_ui.h"
#include "menus/store/store_content.h"
#include "menus/store/store_lists.h"
#include "menus/tabs/item_tag.h"
#include "progression/quest/quest_tracking.h"
#include "progression/tutorial/tut_system_module.h"
#include "support/play_fixture.h"
#include "world/box/product_box_controller.h"
#include "world/deliver/deliver_module.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"
#include "world/pool/go_pool_module.h"

namespace store_test {

using Game::Domain::ItemBuyInStore;
using Game::Level::Entity::ProductType;
using Game::UI::ItemIPointBtn;
using Game::UI::Hud::CartHudMediator;
using Game::UI::Hud::CartHudView;
using Game::UI::Hud::ItemProductCartUI;
using Game::UI::Shop::ItemFurnitureUI;
using Game::UI::Shop::ItemProductUI;
using Game::UI::Shop::StoreContent;

// Builds a working store tab without the rest of the shop window, for tests that press its
// buttons. StoreClock passes the engine's callbacks on to the game timer. StoreFixture assembles
// the rest in its constructor: folder and config, then the game manager, the screens, the pools
// and delivery, and last the links to the store. From then on a tap goes through the UI to the
// store, whose events come back to the fixture as a question about cash or as an order to pay and
// deliver.
class StoreClock final : public engine::ComponentOf<StoreClock> {
public:
    // Asks for both the frame and the fixed callback, since the timer has a separate step for
    // each.
    StoreClock() { WantCallbacks(engine::kUpdate | engine::kFixedUpdate); }
    // Not owned. While it is null both callbacks do nothing.
    Game::Core::Timer* timer = nullptr;

protected:
    void Update() override {
        if (timer) timer->FrameStep();
    }
    void FixedUpdate() override {
        if (timer) timer->PhysicsStep();
    }
};

// The constructor has already filled the rows and run two frames when a test body starts. Tests
// begin with 100 cash, 3 tickets, a cap of 5 and License_0 as the only owned licence.
class StoreFixture : public play::PlayFixture {
protected:
    StoreFixture() {
        ui->LoadStandardFonts();
        // mkdtemp swaps the six X for a unique suffix inside the string's own buffer, so path
        // holds the real folder name afterwards. A folder per test keeps one test's save away from
        // another's.
        std::string path = (std::filesystem::temp_directory_path() / "quorvel-store-XXXXXX").string();
        if (!::mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
        folder = std::make_unique<engine::DataFolder>(path);
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        // The world is given raw pointers; the fixture's members keep the ownership.
        world.SetSystem<engine::DataFolder>(folder.get());
        world.SetSystem<engine::Settings>(settings.get());
        // These values are set before the GameManager is built from this config.
        gameConfig->DefaultCash = 100;
        gameConfig->DefaultLevel = 1;
        gameConfig->MaxProductBox = 5;
        hub = std::make_unique<Game::Managers::GameManager>(*gameConfig);
        // Data() reads through hub, so the starting state can be written only from here on.
        Data().Cash = 100;
        Data().Ticket = 3;
        Data().InstantDelivery = 8;
        Data().InstantDeliveryShow = 3;
        Data().LicenseKeysActive = std::vector<std::string>{"License_0"};
        deliverConfig->TicketSkipAd = 2;
        theme = std::make_unique<content::ui::Theme>(*ui);

        // Ties the game timer to the engine's frames, so running frames moves game time as well.
        level.AddChild("Clock").AddComponent<StoreClock>().timer = timer.get();
        level.AddChild("Dots").AddComponent<Game::UI::NotificationController>().SetGameManager(hub.get());
        quests = &level.AddChild("Quests").AddComponent<Game::Quest::QuestTracking>();
        quests->LoadGameModel(hub->Model);
        Game::Level::LevelView::References refs;
        levelView = &level.AddComponent<Game::Level::LevelView>(refs);

        // ---- the screens: the window's tab area and the cart over it
        engine::Node& canvas = theme->ScreenCanvas(level, "Screens", 10);
        auto& gameView = canvas.AddComponent<Game::UI::Hud::GameView>();
        engine::Node& tabArea = theme->Box(canvas, "TabArea", {1760, 760});
        content::ui::Theme::Place(tabArea, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60});
        store = &content::ui::BuildStoreTab(*theme, *ui, tabArea);
        // The cart view is built with a reference to the store, so the tab has to exist first.
        cartView = &content::ui::BuildCartHudView(*theme, *ui, canvas, *store);
        gameView.Huds.push_back(cartView);

        // ---- the pools and the delivery
        storage.SetActive(false);
        engine::Node& poolNode = level.AddChild("GOPoolModule");
        auto& poolView = poolNode.AddComponent<Game::Level::Modules::GOPoolModuleView>();
        poolView.RootPool = &poolNode.AddChild("RootPool");
        poolView.ProductBoxDropPoint = &poolNode.AddChild("DropPoint");
        // The templates go under storage, switched off above, so that they stay out of the running
        // scene themselves.
        poolView.templates = content::templates::MakePoolTemplates(storage, products, furniture);

        // Injection draws on this context, so the configs, the hub and the level go in before the
        // first Inject.
        context->Install(injector, timer, products, furniture, decorations, gameConfig, deliverConfig, adsConfig,
                         tutorialConfig);
        context->Install(*hub, *levelView);
        context->InstallByType<Game::UI::Hud::GameView>(gameView);
        auto manager = std::make_shared<Game::UI::Hud::HudManager>();
        context->Install(manager);
        // The local shared pointer ends with the constructor, so this raw one relies on the
        // context holding the manager.
        hudManager = manager.get();
        injector->Inject(*manager);
        pools = std::make_shared<Game::Level::Modules::GOPoolModule>(&poolView);
        injector->Inject(*pools);
        // Installed before the delivery module is injected, so the pools are there for it to find.
        context->InstallByType<Game::Level::Modules::GOPoolModule>(pools);
        deliver = std::make_shared<Game::Level::Modules::DeliverModule>(nullptr);
        injector->Inject(*deliver);
        context->InstallByType<Game::Level::Modules::DeliverModule>(deliver);
        Wake();
        pools->Initialize();
        deliver->Initialize();

        // ---- the shop window's part
        auto& statics = Game::Core::PerRun<Game::UI::Shop::ShopStatics>();
        statics.onSetNotifi.Add(
            engine::Delegate<const std::string&>::From([this](const std::string& text) { messages.push_back(text); }));
        // Enough means a cost no greater than the cash: 100 against 100 compares as 0 and passes.
        // The cash is read at each question, so a test can change it after the store is built.
        store->EventGetResultEnoughCash = [this](const Game::Domain::Money& amount) {
            return Game::Domain::Money::CompareMoney(amount, Game::Domain::Money::ConvertToMoney(Data().Cash)) <= 0;
        };
        store->EventBuyStore.Add(
            engine::Delegate<const Game::UI::Shop::OrderLines&>::From([this](const Game::UI::Shop::OrderLines& lines) {
                ++orders;
                Game::Domain::Money total;
                // The lines' prices are summed into one charge, so lines of 20 and 30 take 50 from
                // the cash in a single change. The cash is not compared again here; that belongs
                // to the question above.
                for (const auto& line : lines) total.AddMoney(line->Price);
                hub->Model->AddCash(-total.GetMoneyFloatValue());
                deliver->DeliverBuyStore(lines);
            }));
        Game::UI::Shop::DataConfigScriptsTable table;
        table.Add(Game::UI::Shop::ConfigShopContent::Product_Content, products.get());
        table.Add(Game::UI::Shop::ConfigShopContent::Furniture_Content, furniture.get());
        table.Add(Game::UI::Shop::ConfigShopContent::Gameconfig_Content, gameConfig.get());
        // The content comes from the table, so its three entries are added first. The refresh then
        // applies the owned licences to the rows.
        store->InitLoadContent(table);
        store->RefreshItemUI(*Data().LicenseKeysActive, nullptr);
        Frame(2);
    }
    ~StoreFixture() override {
        // The order goes from users to what they use: the cart leaves the screen first, the
        // modules and boxes are disposed while the hub is alive, and the folder goes last.
        hudManager->HideAdditional<CartHudMediator>();
        if (tutorial) tutorial.reset();
        deliver->Dispose();
        pools->Dispose();
        // Walks a copy of the list, so a box may drop out of the hub's own list while it is
        // disposed without upsetting the loop.
        for (auto& box : std::vector(hub->ProductBoxes())) box->Dispose();
        hub.reset();
        // This overload reports a failure instead of throwing, which matters in a destructor,
        // where an escaping exception ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder->Path(), ignored);
    }

    // A reference into the model, not a copy, so tests change the live state through it. It needs
    // hub to be alive.
    Game::Domain::GameData& Data() { return hub->Model->GameData(); }

    // ---- the shop window opening: the cart mediator shows with it
    std::shared_ptr<CartHudMediator> OpenShop() {
        auto mediator = hudManager->ShowAdditional<CartHudMediator>();
        Frame();
        return mediator;
    }
    // The running tutorial at base step `step` (the steps before it finished).
    Game::Level::Modules::TutSystemModule& TutorialAt(int step) {
        tutorial = std::make_shared<Game::Level::Modules::TutSystemModule>(nullptr);
        injector->Inject(*tutorial);
        // Keys count from 1: for step 2 this finishes key 1 alone, and for step 1 nothing. The key
        // is dereferenced unchecked, so the step must exist.
        for (int n = 1; n < step; ++n) hub->Model->FinishTut(*tutorial->GetKeyWithIndex(n));
        tutorial->IsTutorial = true;
        tutorial->KeyTutCurrent = *tutorial->GetKeyWithIndex(step);
        return *tutorial;
    }

    // ---- rows
    ItemProductUI& ProductRow(const std::string& name) {
        for (ItemProductUI* row : store->ParentProduct().LstItemProduct())
            if (row->Data().Name == name) return *row;
        // Throwing stops the test at once and names the row it looked for.
        throw std::logic_error("no product row " + name);
    }
    // The index is a plain list position. It gives an owned product only within the front block;
    // further on it gives a locked row, and past the end at() throws.
    ItemProductUI& OwnedRow(int index) { return *store->ParentProduct().LstItemProduct().at(std::size_t(index)); }
    ItemFurnitureUI& FurnitureRow(int index) {
        return *store->ParentFurnitire().LstItemFurnitire().at(std::size_t(index));
    }
    std::vector<ItemProductCartUI*> CartRows() const { return cartView->ItemInCart(); }

    // ---- touches
    // A real tap on the middle of a button's box, through hit-testing.
    void Tap(const engine::Weak<ItemIPointBtn>& button) {
        // A failed assertion leaves only this helper; the test's own body carries on.
        ASSERT_TRUE(button) << "no such button";
        // The tap goes to a position, so the layout is brought up to date before the button's
        // centre is taken.
        ui->UpdateLayout();
        TapAt(Centre(*button->GetNode().GetComponent<engine::RectTransform>()));
    }
    // Press and release get a frame each, so the UI handles them one after the other. The touch
    // goes by position, so a node covering a button can take it.
    void TapAt(engine::Vec2 at) {
        Down(1, at);
        Frame();
        Up(1);
        Frame();
    }
    // A missing label gives a marker text, so a comparison fails readably instead of reading
    // through an empty handle.
    static std::string Text(const engine::Weak<engine::Label>& label) { return label ? label->Text() : "<none>"; }
    std::string SaveText() { return engine::ReadFile(folder->File("quorvel-save.json")).value_or(""); }

    // Members are destroyed in reverse order, so settings, made from a file in this folder, goes
    // before folder.
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    std::shared_ptr<Game::Config::GameConfig> gameConfig = std::make_shared<Game::Config::GameConfig>();
    std::shared_ptr<Game::Config::ProductConfig> products = Game::Config::ProductConfig::Load();
    std::shared_ptr<Game::Config::FurnitureConfig> furniture = Game::Config::FurnitureConfig::Load();
    std::shared_ptr<Game::Config::DecorationItemConfig> decorations = Game::Config::DecorationItemConfig::Load();
    std::shared_ptr<Game::Config::DeliverConfig> deliverConfig = Game::Config::DeliverConfig::Load();
    std::shared_ptr<Game::Config::AdsConfig> adsConfig = std::make_shared<Game::Config::AdsConfig>();
    std::shared_ptr<Game::Config::TutSystemConfig> tutorialConfig = Game::Config::TutSystemConfig::Load();
    std::unique_ptr<Game::Managers::GameManager> hub;
    std::unique_ptr<content::ui::Theme> theme;
    std::shared_ptr<Game::Core::Timer> timer = std::make_shared<Game::Core::Timer>(engine);
    // Has to stay above injector, whose initialiser uses it.
    std::shared_ptr<Injection::Context> context = Injection::Context::Create();
    std::shared_ptr<Injection::Injector> injector = std::make_shared<Injection::Injector>(context);
    // This pointer and the two after it own nothing: the view and the quest tracker are components
    // in the level, and the manager is held by the context.
    Game::Level::LevelView* levelView = nullptr;
    Game::Quest::QuestTracking* quests = nullptr;
    Game::UI::Hud::HudManager* hudManager = nullptr;
    std::shared_ptr<Game::Level::Modules::GOPoolModule> pools;
    std::shared_ptr<Game::Level::Modules::DeliverModule> deliver;
    // Empty unless a test calls TutorialAt. A second call replaces the module, so a reference from
    // the first must not be used after it.
    std::shared_ptr<Game::Level::Modules::TutSystemModule> tutorial;
    StoreContent* store = nullptr;
    CartHudView* cartView = nullptr;
    engine::Node& storage = level.AddChild("Templates");
    std::vector<std::string> messages;
    int orders = 0;
};

}  // namespace store_test
