// The mystery box over the shop window's fixture (a small running store with its pools, the HUD manager, scripted
// analytics and rewarded ads): its view as the content wires it, without the looks, a decoration table of two
// placeable decorations and three styles, and mystery-box lists over them. Tests tap the real buttons.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/remote_config_service.h"
#include "foundation/config/staff_config.h"
#include "hud/gacha/gacha_hud_mediator.h"
#include "hud/gacha/gacha_hud_view.h"
#include "menus/shop/shop_fixture.h"

namespace Game::UI::Hud {

// Sets up a mystery box that can be played from the first tap: decoration rows, reward lists,
// remote settings, a save that owns none of the rewards, and a hand-built view added to the shop's
// screens. Tests open it with OpenGacha, tap its buttons, let the strip run out and then read the
// labels and switches through the small helpers at the end. The view's nodes belong to the scene,
// while the mediator is kept here so that the destructor can close a box left open.
struct GachaFixture : Shop::ShopFixture {
    std::shared_ptr<Config::GachaDecorationConfig> gacha = std::make_shared<Config::GachaDecorationConfig>();
    GachaHudView* gachaView = nullptr;
    std::shared_ptr<GachaHudMediator> mediator;

    GachaFixture() {
        Style(Config::DecorationItemType::Floor_DD1, "Cream Tiles", "StyleFloor_01");
        Style(Config::DecorationItemType::Floor_DD2, "Oak Planks", "StyleFloor_02");
        Style(Config::DecorationItemType::Wall_DD1, "Red Brick", "StyleWall_01");
        // These two rows already exist in the shop fixture's table; they are looked up and changed
        // in place, with no check for a missing row. Their bonus is 1 where the styles have 2, so
        // the two kinds of reward can be told apart.
        for (auto type : {Config::DecorationItemType::Wall_Sign, Config::DecorationItemType::Floor_Table}) {
            Config::DecorationItemData& row = *decorations->decorationItemDict.Find(type);
            row.DecorationType = Config::DecorationType::ItemDecor;
            row.Stats = {{Config::StatType::Increase_Income, 1, "+{value}% income"}};
        }
        // The first-open reward is in neither of the lists below, so a test that sees Cream Tiles
        // knows it did not come from a list.
        gacha->gachaDecorationFirstOpen.decorationItemType = Config::DecorationItemType::Floor_DD1;
        gacha->gachaDecorationUniqueList.Set(Config::DecorationItemType::Floor_DD2, {"", 10});
        gacha->gachaDecorationUniqueList.Set(Config::DecorationItemType::Wall_DD1, {"", 10});
        gacha->gachaDecorationUniqueList.Set(Config::DecorationItemType::Floor_Table, {"", 5});
        gacha->gachaDecorationQuantityList.Set(Config::DecorationItemType::Wall_Sign, {"", 20});
        // Runs once all the entries are in and before anything can get the config from the
        // context.
        gacha->AfterLoad();
        root->Install(gacha);
        // The remote settings live in one object shared by the whole process. Applying this
        // document in every constructor puts these values back after a test that applied others.
        Remote(R"({"RemoteGachaConfig": {"Option": 0, "GachaRewardFree": 2, "GachaRewardInterval": 65,
                   "PriceBase": 80, "RateUniqueList": 100, "StoreLevel": 1}})");
        // Both lists are replaced, not added to, and hold only the free decorations, so every
        // reward is still new to the player.
        Data().DecorationsActived = std::vector<std::string>{"Floor_Free", "Wall_Free", "Ceiling_Free"};
        Data().DecorationsTextureActive = std::vector<std::string>{"Floor_Free", "Wall_Free", "Ceiling_Free"};
        Data().FreeGachaCount = 2;

        // The gacha view becomes a sibling of the shop view, under the same parent, and must join
        // the Huds list before the first OpenGacha.
        engine::Node& screens = *view->GetNode().Parent();
        gachaView = &BuildGacha(screens);
        root->Get<GameView>().Huds.push_back(gachaView);
    }
    // After CloseGacha the pointer is empty. A box closed in another way leaves it set, so its
    // view is asked for too before hiding.
    ~GachaFixture() override {
        if (mediator && mediator->PairedView()) hudManager->HideAdditional<GachaHudMediator>();
    }

    static void Remote(const std::string& document) { Config::RemoteConfigService::Instance().ApplyDocument(document); }
    // The row has to be added first; it is then found again in the table and turned from a plain
    // decoration into a style.
    void Style(Config::DecorationItemType type, std::string name, std::string styleTex) {
        AddDecoration(type, std::move(name));
        Config::DecorationItemData& row = *decorations->decorationItemDict.Find(type);
        row.DecorationType = Config::DecorationType::TextureDecor;
        row.StyleTex = std::move(styleTex);
        row.Stats = {{Config::StatType::Increase_Income, 2, "+{value}% income"}};
    }

    GachaHudView& BuildGacha(engine::Node& screens) {
        engine::Node& top = Ui(screens, "GachaHud");
        auto& view = top.AddComponent<GachaHudView>();
        // Makes a sprite the first time a key is asked for and returns the same one afterwards, so
        // tests can compare icons by pointer or by name. The prefix keeps these keys apart from
        // others in the shared icon map.
        view.iconOf = [this](const std::string& key) {
            auto& icon = icons["gacha/" + key];
            if (!icon) {
                icon = std::make_shared<engine::Sprite>();
                icon->name = key;
            }
            return icon;
        };
        view.CloseButton = Button(top, "CloseButton");
        view.GachaButton = Button(top, "GachaButton");
        view.GachaWatchAdsButtonMain = Button(top, "GachaWatchAdsButton");
        view.IndicatorViewFree = Dot(view.GachaButton->GetNode(), "Gacha_Free");
        view.IndicatorViewReward = Dot(view.GachaWatchAdsButtonMain->GetNode(), "Gacha_Reward");
        view.BGNomalGacha = &Ui(view.GachaButton->GetNode(), "Back").AddComponent<engine::Image>();
        view.BGFreeGacha = &Ui(view.GachaWatchAdsButtonMain->GetNode(), "Back").AddComponent<engine::Image>();
        view.PriceGachaButtonMain = Text(view.GachaButton->GetNode(), "Price");
        view.FreeGachaButtonMain = Text(view.GachaWatchAdsButtonMain->GetNode(), "Count");
        view.TextCountDownTimeGachaFreeAds = Text(top, "Countdown");
        engine::Node& notice = Ui(top, "Notice");
        view.TextNotification = Text(notice, "Text");
        view.NotificationMessage = &notice;
        notice.SetActive(false);
        engine::Node& window = Ui(top, "StripWindow");
        engine::Node& bar = Ui(window, "RandomBar");
        view.RandomBar = bar.GetComponent<engine::RectTransform>();
        // Six cells, 100 wide, lie side by side at x = 0 to 500. The fifth, at x = 400, holds the
        // real reward; the other five are fakes, one of them after it, so the strip does not end
        // on the prize.
        for (int i = 0; i < 6; ++i) {
            engine::Node& cell = Ui(bar, "Cell" + std::to_string(i));
            cell.GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
            cell.GetComponent<engine::RectTransform>()->SetAnchoredPosition({100.f * float(i), 0});
            auto& image = cell.AddComponent<engine::Image>();
            if (i == 4)
                view.RealRewardImage = &image;
            else
                view.FakeRewardImage.emplace_back(&image);
        }
        view.FakePopupImages.emplace_back(&Ui(window, "Glow").AddComponent<engine::Image>());
        engine::Node& popup = Ui(top, "PopupReward");
        view.PopupReward = &popup;
        view.RewardImage = &Ui(popup, "RewardImage").AddComponent<engine::Image>();
        view.NameDecoration = Text(popup, "Name");
        view.TextMoTa = Text(popup, "Bonus");
        view.GoToDecorationButton = Button(popup, "GoToDecoration");
        view.ClosePopupReward = Button(popup, "ClosePopup");
        popup.SetActive(false);
        // Hidden like the notice and the popup above, so whatever a test finds showing was
        // switched on by the code under test.
        top.SetActive(false);
        return view;
    }

    // ---- playing it
    GachaHudMediator& OpenGacha() {
        // The frame lets the newly shown view update before a test reads it. The returned
        // reference is meant for use until CloseGacha, which drops the fixture's hold on the
        // mediator.
        mediator = hudManager->ShowAdditional<GachaHudMediator>();
        Frame();
        return *mediator;
    }
    void CloseGacha() {
        hudManager->HideAdditional<GachaHudMediator>();
        mediator.reset();
        Frame();
    }
    // A missing button fails the test here instead of crashing it, but the failure ends only this
    // helper, not the test that called it.
    static void Tap(const engine::Weak<ItemIPointBtn>& button) {
        ASSERT_TRUE(button && button->button);
        button->button->Click();
    }
    // Past the strip's five seconds.
    void RunStrip() {
        // 5 * 60 + 10 is 310 frames: five seconds at 60 frames a second and ten frames to spare.
        for (int i = 0; i < 5 * 60 + 10; ++i) Frame();
    }
    std::string Price() const { return gachaView->PriceGachaButtonMain->Text(); }
    std::string AdLabel() const { return gachaView->FreeGachaButtonMain->Text(); }
    // Gives the text even while the label is hidden, so CountdownShown has to be asked as well.
    std::string Countdown() const { return gachaView->TextCountDownTimeGachaFreeAds->Text(); }
    bool CountdownShown() const { return gachaView->TextCountDownTimeGachaFreeAds->GetNode().ActiveSelf(); }
    // A hidden notice reads as empty, so text left over from an earlier message is not taken for a
    // new one.
    std::string Notice() const {
        return gachaView->NotificationMessage->ActiveSelf() ? gachaView->TextNotification->Text() : "";
    }
    // Looks at the popup's own switch only, not at its parents, so it does not tell whether the
    // whole window is open.
    bool PopupShown() const { return gachaView->PopupReward->ActiveSelf(); }
    static bool Enabled(const engine::Weak<ItemIPointBtn>& button) { return button->button->Interactable(); }
    static bool Shown(const engine::Weak<IndicatorView>& dot) { return dot->GetNode().ActiveSelf(); }
    // Joins the parameters of all the RollLootBox events into one flat list in the order they
    // came, and passes over other events. Two rolls with one parameter each give two entries.
    std::vector<std::string> RollCosts() {
        std::vector<std::string> costs;
        for (const auto& event : analytics.Take())
            if (event.name == "RollLootBox")
                for (const auto& p : event.params) costs.push_back(p);
        return costs;
    }
};

}  // namespace Game::UI::Hud
