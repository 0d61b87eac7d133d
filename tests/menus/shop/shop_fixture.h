// The shop window over a small running store (the object pools' fixture): the world hub on a new game, the HUD manager
// with the window's view in the game view, the red-dot registry, the quest tracker, a delivery module, scripted
// analytics and rewarded ads, and the window built as the content builds it (tab buttons, close button, message bar,
// overlay and the bank tab with its row template), without the looks. No store tab: orders are raised as the store tab
// raises them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/online/main_thread.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/config/ads_config.h"
#include "foundation/config/decoration_item_config.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/furniture_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/staff_config.h"
#include "foundation/config/tutorial_config.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/indicator/notification_controller.h"
#include "menus/bank/bank_content.h"
#include "menus/bank/item_banking_ui.h"
#include "menus/shop/shop_container_mediator.h"
#include "menus/shop/shop_statics.h"
#include "menus/tabs/item_tag.h"
#include "progression/quest/quest_tracking.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/scripted_services.h"
#include "services/mediation/mediation_manager.h"
#include "world/deliver/deliver_module.h"
#include "world/pool/pool_fixture.h"

namespace Game::UI::Shop {

// Builds the shop window by hand under an inactive node, connects it to the services the pool
// fixture's injector provides, and switches it on once everything is linked. Open then shows it
// through the mediator and the HUD manager, as the game does, and Press clicks its buttons
// directly. Results are read from the saved game through Data(), from the window's own parts, and
// from the scripted analytics through Events. The order inside the constructor matters: configs
// are filled before they are handed over, the HUD manager is injected after what it may ask for is
// installed, and delivery follows Start.
struct ShopFixture : Level::Modules::PoolFixture {
    std::shared_ptr<Config::BankConfig> bankConfig = std::make_shared<Config::BankConfig>();
    std::shared_ptr<Config::AdsConfig> adsConfig = std::make_shared<Config::AdsConfig>();
    std::shared_ptr<Level::Modules::DeliverModule> deliver;
    std::shared_ptr<Level::Modules::TutSystemModule> tut;
    scripted::Analytics analytics;
    scripted::RewardedAds ads;
    ShopContainerHudView* view = nullptr;
    Hud::HudManager* hudManager = nullptr;
    NotificationController* dots = nullptr;
    Quest::QuestTracking* quests = nullptr;

    ShopFixture() {
        engine.AddSystem(std::make_unique<engine::online::MainThread>());
        engine.GetWorld().SetSystem<engine::online::Analytics>(&analytics);
        engine.GetWorld().SetSystem<engine::online::RewardedAds>(&ads);
        // The ad numbers must be in place before LoadConfigAd hands this config to the hub below.
        adsConfig->LimitAdCash = 5;
        adsConfig->CashRewardAd = 60;
        adsConfig->LimitAdEnegy = 5;
        adsConfig->EnegyRewardAd = 2;
        // One ad row for each of two rewards. The open and close test expects exactly two bank
        // rows, so a row added here changes its count.
        bankConfig->WatchAdData = {Row("Bank_Cash", Config::TypeBankReward::Cash),
                                   Row("Bank_Ticket", Config::TypeBankReward::Enegy)};
        hub->LoadConfigAd(*adsConfig);
        // Keeps a notification model the new game already has and creates one only when it is
        // null, because tests read its flags without a check.
        if (!Data().NotificationModel) Data().NotificationModel = std::make_shared<Domain::NotificationModel>();

        engine::Node& screens = scene.CreateNode("Screens");
        // The window is assembled while inactive, so its components do not go live with half their
        // links and services missing; it is activated near the end of the constructor.
        screens.SetActive(false);
        auto& gameView = screens.AddComponent<Hud::GameView>();
        view = &BuildWindow(screens);
        gameView.Huds.push_back(view);
        dots = &scene.CreateNode("Dots").AddComponent<NotificationController>();
        quests = &scene.CreateNode("Quests").AddComponent<Quest::QuestTracking>();
        quests->LoadGameModel(hub->Model);

        root->InstallByType<Hud::GameView>(gameView);
        // Apart from the bank and ad configs these are default-constructed, not loaded from the
        // real tables, so a test that needs a particular entry adds it itself.
        root->Install(bankConfig, adsConfig, std::make_shared<Config::LicenseConfig>(),
                      std::make_shared<Config::GrowthConfig>(), std::make_shared<Config::HiringConfig>(),
                      std::make_shared<Config::DeliverConfig>());
        auto manager = std::make_shared<Hud::HudManager>();
        root->Install(manager);
        root->Get<Injection::Injector>().Inject(*manager);
        // A borrowed pointer: the local shared_ptr ends with the constructor, and the installed
        // copy is what keeps the manager alive for the tests.
        hudManager = manager.get();
        Start();
        // Delivery is created after Start, so its install, injection and Initialize are done by
        // hand here, in that order. The destructor pairs this with Dispose.
        deliver = std::make_shared<Level::Modules::DeliverModule>(nullptr);
        root->InstallByType<Level::Modules::DeliverModule>(deliver);
        root->Get<Injection::Injector>().Inject(*deliver);
        deliver->Initialize();
        screens.SetActive(true);

        Analytics::AnalyticsManager::Instance().Init();
        analytics.starts.back()(true);
        Frame();
        // Takes out whatever start-up logged, so that Events counts only what the test itself
        // causes.
        analytics.Take();
    }
    ~ShopFixture() override {
        // Runs in the destructor body, before the members and the pool fixture underneath are torn
        // down, so the module can still reach what it was injected with.
        if (deliver) deliver->Dispose();
    }

    static Config::BankingData Row(const char* name, Config::TypeBankReward type) {
        Config::BankingData row;
        row.CodeName = name;
        row.TypeItemBank = Config::TypeItemBank::WatchAd;
        row.TypeReward = type;
        return row;
    }

    // A tutorial module on an empty step table (not started).
    Level::Modules::TutSystemModule& Tutorial() {
        // Each call replaces the module held in tut, so a reference from an earlier call should
        // not be kept.
        tut = std::make_shared<Level::Modules::TutSystemModule>(nullptr);
        root->Get<Injection::Injector>().Inject(*tut);
        return *tut;
    }
    // Rewarded ads started, with one ad loaded.
    void AdsReady() {
        Mediation::MediationManager::Instance().Init();
        ads.starts.back()();
        Frame();
        ads.ready = true;
    }
    // The shown ad ends: watched to its end, or closed early.
    void EndAd(bool watched) {
        // The frames after the ending let its consequences run before the caller checks the
        // reward.
        ads.EndShown(watched);
        Frame(2);
    }

    // ---- the window as the content builds it, without the looks
    static engine::Node& Ui(engine::Node& parent, const std::string& name) {
        // Every node made here gets a RectTransform, which is why BuildWindow can fetch that
        // component and use it without a null check.
        engine::Node& node = parent.AddChild(name);
        node.AddComponent<engine::RectTransform>();
        return node;
    }
    static engine::Label* Text(engine::Node& parent, const std::string& name) {
        return &Ui(parent, name).AddComponent<engine::Label>();
    }
    static ItemIPointBtn* Button(engine::Node& parent, const std::string& name) {
        engine::Node& node = Ui(parent, name);
        auto& button = node.AddComponent<engine::Button>();
        auto& feedback = node.AddComponent<ItemIPointBtn>();
        // Without this link Press would have nothing to click, because it goes through the button
        // member.
        feedback.button = &button;
        return &feedback;
    }
    static IndicatorView* Dot(engine::Node& parent, const std::string& layer) {
        engine::Node& node = Ui(parent, "Dot");
        auto& dot = node.AddComponent<IndicatorView>();
        dot.Icon = &node.AddComponent<engine::Image>();
        // The layer name is the key the dot is looked up by later, for example "Bank" in
        // GetIndicatorViewsByLayerName; the node name plays no part in that.
        dot.Data.LayerName = layer;
        return &dot;
    }
    static ItemTabBtn* Tab(engine::Node& parent, const std::string& name) {
        ItemIPointBtn* button = Button(parent, name);
        auto& tab = button->GetNode().AddComponent<ItemTabBtn>();
        // The tab shares the engine button that Button() put on the same node, so both Press
        // overloads end in the same Click.
        tab.button = button->button;
        tab.imageBG = &Ui(button->GetNode(), "Highlight").AddComponent<engine::Image>();
        tab.iconTab = &Ui(button->GetNode(), "Icon").AddComponent<engine::Image>();
        tab.textTab = Text(button->GetNode(), "Label");
        return &tab;
    }
    ShopContainerHudView& BuildWindow(engine::Node& screens) {
        engine::Node& top = Ui(screens, "ShopWindow");
        auto& hud = top.AddComponent<ShopContainerHudView>();
        engine::Node& node = Ui(top, "ShopContainer");
        auto& window = node.AddComponent<ShopContainer>();
        hud._shopContainer = &window;
        engine::Node& panel = Ui(node, "Panel");
        panel.GetComponent<engine::RectTransform>()->SetSizeDelta({1800, 900});
        window.container = panel.GetComponent<engine::RectTransform>();
        window._btnStore = Tab(panel, "TabStore");
        window._btnManager = Tab(panel, "TabManager");
        window._btnBank = Tab(panel, "TabBank");
        window._btnClose = Button(panel, "Close");
        // Slots are indexed by the ShopDot value, the same one tests pass to Window().Dot, so an
        // entry in the wrong slot would make them check another dot.
        window.indicators[std::size_t(ShopDot::StoreTab)] = Dot(window._btnStore->GetNode(), "Store");
        window.indicators[std::size_t(ShopDot::BankTab)] = Dot(window._btnBank->GetNode(), "Bank");
        window.indicators[std::size_t(ShopDot::Product)] = Dot(panel, "Store_Product");
        window.LockManager = &Ui(window._btnManager->GetNode(), "LockManager");
        window.LockBank = &Ui(window._btnBank->GetNode(), "LockBank");
        window.LockFurniture = &Ui(panel, "LockFurniture");
        engine::Node& hand = Ui(panel, "Hand");
        window.Tut2DContainer = hand.GetComponent<engine::RectTransform>();
        // The covers and the hand start hidden, so a test that finds one active knows the window
        // turned it on.
        for (engine::Node* cover : {window.LockManager.Get(), window.LockBank.Get(), window.LockFurniture.Get(), &hand})
            cover->SetActive(false);
        engine::Node& bar = Ui(panel, "MessageBar");
        window._textShopMessageNoti = Text(bar, "Text");
        window._shopMessageNotiContainer = &bar;
        bar.SetActive(false);

        engine::Node& bankNode = Ui(panel, "BankContent");
        auto& bank = bankNode.AddComponent<BankContent>();
        bank.rectTransformCurrent = bankNode.GetComponent<engine::RectTransform>();
        engine::Node& rows = Ui(bankNode, "Rows");
        bank.parentBanking.containerCreate = &rows;
        engine::Node& card = Ui(bankNode, "ItemBanking");
        auto& row = card.AddComponent<ItemBankingUI>();
        row._textReward = Text(card, "Reward");
        row._textPrice = Text(card, "Price");
        row._textDescription = Text(card, "Description");
        row._textTicketPrice = Text(card, "Ticket");
        row._btnClick = Button(card, "Claim");
        row._handleFreeButton = &Ui(card, "Free");
        row._handleSkipAds = &Ui(card, "Skip");
        row._indicatorIcon = Dot(card, "Bank_Reward");
        // The card is the template for the bank rows, so it stays hidden itself; the created rows
        // go under the separate Rows node.
        card.SetActive(false);
        bank.parentBanking.itemBanking = &card;
        bankNode.SetActive(false);
        window.bankContent = &bank;
        return hud;
    }

    // ---- playing
    ShopContainer& Window() { return *view->Window(); }
    BankContent& Bank() { return *Window().bankContent; }
    // at() throws for a row that was not built, so a bad index or a call made too early fails
    // clearly.
    ItemBankingUI& BankRow(std::size_t i) { return *Bank().parentBanking.lstItemBankWatchAd.at(i); }
    static void Press(ItemIPointBtn& button) { button.button->Click(); }
    static void Press(ItemTabBtn& tab) { tab.button->Click(); }
    std::shared_ptr<ShopContainerMediator> Open() {
        auto mediator = ShopContainerMediator::Open(*hudManager);
        Frame(30);  // past the slide-in
        return mediator;
    }
    void CloseAndWait() {
        // Does not check that the window closed, so it also serves the test where the close is
        // refused.
        Press(*Window()._btnClose);
        Frame(30);
    }
    int Events(const std::string& name) const {
        int n = 0;
        // Adds one for each exact name match. The log is only read, so counts keep growing through
        // a test.
        for (const auto& event : analytics.Names()) n += event == name;
        return n;
    }
};

}  // namespace Game::UI::Shop
