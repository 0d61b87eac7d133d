// The manager tab as the game builds it (licence, section and hiring cards with their looks), over a world hub on a
// new game with the real licence, section and hiring tables, the red-dot registry, the quest tracker and scripted
// rewarded ads. The shop window's part is played by the fixture as the window binds it: it answers the level and
// cash checks from the saved game, records what it is asked to buy or hire, and keeps the message bar's texts.
// Tests tap the real buttons.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/shop_manager_tab.h"
#include "content/ui/theme.h"
#include "engine/online/main_thread.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/config/game_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/product_config.h"
#include "foundation/config/staff_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/core/utilities/game_stattics.h"
#include "foundation/domain/game_model.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"
#include "menus/manager/item_growth_ui.h"
#include "menus/manager/item_hiring_ui.h"
#include "menus/manager/item_license_ui.h"
#include "menus/manager/manager_content.h"
#include "menus/manager/manager_lists.h"
#include "menus/shop/shop_statics.h"
#include "menus/tabs/item_tag.h"
#include "progression/quest/quest_tracking.h"
#include "services/analytics/scripted_services.h"
#include "services/mediation/mediation_manager.h"
#include "support/play_fixture.h"
#include "world/hub/game_manager.h"

namespace manager_test {

using Game::Config::HiringType;
using Game::Config::LicenseKey;
using Game::Domain::Money;
using Game::UI::ItemIPointBtn;
using Game::UI::Shop::ItemGrowthUI;
using Game::UI::Shop::ItemHiringUI;
using Game::UI::Shop::ItemLicenseUI;
using Game::UI::Shop::ItemUnlockUI;
using Game::UI::Shop::ManagerContent;

// Runs the manager tab on its own, with lambdas answering for the window. The constructor lays out
// a temporary data folder, a hub and the tab; Open then binds the callbacks, loads the tables and
// shows the tab, so a test changes Data() first and calls Open before it looks up rows. A tap goes
// through the real button to a callback, which may edit the saved game and refresh the list, and
// records the request in a member the test can read. All of this works on one saved game, the
// hub's, reached through Data().
class ManagerFixture : public play::PlayFixture {
protected:
    ManagerFixture() {
        ui->LoadStandardFonts();
        engine.AddSystem(std::make_unique<engine::online::MainThread>());
        world.SetSystem<engine::online::RewardedAds>(&ads);
        // mkdtemp rewrites the six X characters in place, so they must end the name and the string
        // must be writable. A null return means no folder was made, and the constructor stops
        // there.
        std::string path = (std::filesystem::temp_directory_path() / "quorvel-manager-XXXXXX").string();
        if (!::mkdtemp(path.data())) throw std::runtime_error("no temporary folder");
        folder = std::make_unique<engine::DataFolder>(path);
        settings = std::make_unique<engine::Settings>(folder->File("settings.json"));
        world.SetSystem<engine::DataFolder>(folder.get());
        world.SetSystem<engine::Settings>(settings.get());
        // Cash and level are set before the hub is constructed from this config. The tests
        // therefore begin from 100 cash at level 1.
        gameConfig->DefaultCash = 100;
        gameConfig->DefaultLevel = 1;
        hub = std::make_unique<Game::Managers::GameManager>(*gameConfig);
        // Open and EventUnLockLicense dereference this optional without a check, so it must hold a
        // list from the start. GrowthKeysActive may stay empty, because its users handle that
        // case.
        Data().LicenseKeysActive = std::vector<std::string>{"License_0"};
        Data().NotificationModel = std::make_shared<Game::Domain::NotificationModel>();
        theme = std::make_unique<content::ui::Theme>(*ui);
        dots = &level.AddChild("Dots").AddComponent<Game::UI::NotificationController>();
        dots->SetGameManager(hub.get());
        quests = &level.AddChild("Quests").AddComponent<Game::Quest::QuestTracking>();
        quests->LoadGameModel(hub->Model);

        engine::Node& canvas = theme->ScreenCanvas(level, "Screens", 10);
        // The shop window's tab area: as wide as the window less the panel's sides, 748 tall at the bottom.
        engine::Node& area = canvas.AddChild("TabArea");
        // The box stretches along the bottom edge: its width is the canvas width minus 128, so
        // 1920 would give 1792, while the height stays 748 and the bottom sits 24 up.
        area.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-128, 748});
        tab = &content::ui::BuildManagerTab(*theme, *ui, area);
        Wake();

        auto& statics = Game::Core::PerRun<Game::UI::Shop::ShopStatics>();
        statics.onSetNotifi.Add(
            engine::Delegate<const std::string&>::From([this](const std::string& text) { messages.push_back(text); }));
    }
    ~ManagerFixture() override {
        // The hub goes while its folder still exists; left to the member destructors, it would
        // outlive the folder. The error_code form of remove_all reports a failed delete there
        // instead of throwing out of a destructor.
        hub.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder->Path(), ignored);
    }

    // The window's first show: the events bound as the window binds them, the lists built and refreshed from
    // the saved game, the tab slid in.
    void Open() {
        tab->EventGetCurrentLevelStore = [this] { return Data().Level; };
        // Both conditions must hold, and exact cash is enough because the comparison is <= 0. With
        // 100 cash at level 1, a price of 100 at level 1 passes, but the same price at level 2
        // does not.
        tab->EventIsCanUnLockWithCondition = [this](Money price, int level) {
            return Data().Level >= level && Money::CompareMoney(price, Money::ConvertToMoney(Data().Cash)) <= 0;
        };
        // Returns 2 for level, 1 for cash and 0 when nothing is short. Level is tested first, so a
        // price of 150 at level 3 gives 2 for a player with 100 cash at level 1.
        tab->EventWhatIsNotEnough = [this](Money price, int level) {
            if (Data().Level < level) return 2;
            return Money::CompareMoney(price, Money::ConvertToMoney(Data().Cash)) > 0 ? 1 : 0;
        };
        // The price is ignored and no cash is taken; only the key is stored, by name, in the same
        // form as "License_0". It is pushed before the refresh because the refresh is given that
        // list.
        tab->EventUnLockLicense = [this](Money, LicenseKey key) {
            licences.push_back(key);
            Data().LicenseKeysActive->push_back(Game::Core::EnumUtils::GetName(key));
            tab->RefreshItemUIWithLicense(*Data().LicenseKeysActive);
        };
        tab->EventUnLockGrowth = [this](Money, int key) {
            sections.push_back(key);
            // A new game may have no section list yet, so one is created before the first key is
            // pushed.
            if (!Data().GrowthKeysActive) Data().GrowthKeysActive.emplace();
            Data().GrowthKeysActive->push_back(key);
            tab->Growth().RefreshItemUIActive(*Data().GrowthKeysActive);
        };
        // Only records the request: the saved game and the rows stay as they were.
        tab->EventCreateStaff = [this](HiringType type) { hires.push_back(type); };
        tab->OnCallBackOpenBank = [this] { ++bankOpened; };
        Game::UI::Shop::DataConfigScriptsTable table;
        table.Add(Game::UI::Shop::ConfigShopContent::Product_Content, products.get());
        table.Add(Game::UI::Shop::ConfigShopContent::License_Content, licenseConfig.get());
        table.Add(Game::UI::Shop::ConfigShopContent::Growth_Content, growthConfig.get());
        table.Add(Game::UI::Shop::ConfigShopContent::Hiring_Content, hiringConfig.get());
        table.Add(Game::UI::Shop::ConfigShopContent::Gameconfig_Content, gameConfig.get());
        // Loading comes before the three refreshes below, which work on the lists it builds.
        static_cast<Game::UI::Shop::IShopContent*>(tab)->InitLoadContent(table);
        tab->Licenses().RefreshItemUIActive(*Data().LicenseKeysActive);
        tab->Growth().RefreshItemUIActive(Data().GrowthKeysActive.value_or(std::vector<int>{}));
        tab->GetParentHiring().RefreshItemUIActive();
        Activate();
    }
    // The player taps the window's Manager tab.
    void Activate() {
        static_cast<Game::UI::Shop::IShopContent*>(tab)->OnActiveContent(true);
        tab->GetParentHiring().RefreshTicketButton();
        Frame(30);
    }
    // Marks the fourteen steps done directly in the model, without playing them and without
    // running a frame.
    void FinishTutorial() {
        for (const char* key : {"01_ClickLaptop", "02_AddToCard", "03_ClickBuy", "04_PickUpBox", "05_PlaceProduct",
                                "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore", "10_GoToCheckout",
                                "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"})
            hub->Model->FinishTut(key);
    }
    // Rewarded ads started, with one ad loaded.
    void AdsReady() {
        // Init has to run first, since the next line calls the newest start callback and back() on
        // an empty vector is undefined.
        Game::Mediation::MediationManager::Instance().Init();
        ads.starts.back()();
        Frame();
        ads.ready = true;
    }

    Game::Domain::GameData& Data() { return hub->Model->GameData(); }
    // Searches the built rows and throws when none matches, so a wrong key or a call before Open
    // ends the test with a message instead of a null access.
    ItemLicenseUI& License(LicenseKey key) {
        for (ItemLicenseUI* row : tab->Licenses().Rows())
            if (row->LicenseKey == key) return *row;
        throw std::logic_error("no licence row");
    }
    ItemGrowthUI& Section(int key) {
        for (ItemGrowthUI* row : tab->Growth().Rows())
            if (row->GetKeyGrowthUI() == key) return *row;
        throw std::logic_error("no section row");
    }
    ItemHiringUI& Hiring(HiringType type) {
        for (ItemHiringUI* row : tab->GetParentHiring().Rows())
            if (row->Type() == type) return *row;
        throw std::logic_error("no hiring row");
    }

    // ---- touches
    // A real tap on the middle of a node's box, through hit-testing, with the node scrolled into view first.
    void Tap(engine::Node& node) {
        Reveal(node, 0.05f);
        // Revealing may have scrolled the node, so layout is brought up to date before its centre
        // is read; otherwise the touch could land where the node used to be.
        ui->UpdateLayout();
        const engine::Vec2 at = Centre(*node.GetComponent<engine::RectTransform>());
        // Press and release fall in separate frames, and the last frame lets the effects of the
        // tap run before the caller checks them.
        Down(1, at);
        Frame();
        Up(1);
        Frame();
    }
    // ASSERT_TRUE returns from this function alone, which is why it must return void; the calling
    // test carries on after a missing button.
    void Tap(const engine::Weak<ItemIPointBtn>& button) {
        ASSERT_TRUE(button) << "no such button";
        Tap(button->GetNode());
    }
    // Shows a sub-list by its sub-tab, past its slide.
    void ShowList(const engine::Weak<Game::UI::ItemTagBtn>& tag) {
        Tap(tag->GetNode());
        Frame(30);
    }
    // Gives an empty string before the first message, so back() is not called on an empty vector.
    std::string LastMessage() const { return messages.empty() ? "" : messages.back(); }

    scripted::RewardedAds ads;
    std::unique_ptr<engine::DataFolder> folder;
    std::unique_ptr<engine::Settings> settings;
    std::shared_ptr<Game::Config::GameConfig> gameConfig = std::make_shared<Game::Config::GameConfig>();
    std::shared_ptr<Game::Config::ProductConfig> products = Game::Config::ProductConfig::Load();
    std::shared_ptr<Game::Config::LicenseConfig> licenseConfig = Game::Config::LicenseConfig::Load();
    std::shared_ptr<Game::Config::GrowthConfig> growthConfig = Game::Config::GrowthConfig::Load();
    std::shared_ptr<Game::Config::HiringConfig> hiringConfig = Game::Config::HiringConfig::Load();
    std::unique_ptr<Game::Managers::GameManager> hub;
    std::unique_ptr<content::ui::Theme> theme;
    Game::UI::NotificationController* dots = nullptr;
    Game::Quest::QuestTracking* quests = nullptr;
    ManagerContent* tab = nullptr;

    std::vector<std::string> messages;
    std::vector<LicenseKey> licences;
    std::vector<int> sections;
    std::vector<HiringType> hires;
    int bankOpened = 0;
};

}  // namespace manager_test
