// The mystery box by touches: a player at the box's level opens the shop, taps the mystery box and rolls: the first
// roll of the day is free and the price then doubles; the strip stops with the prize's icon under the reward popup.
// A roll by ad keeps its day's count and its cooldown over a restart; a start on a new day makes the roll free
// again and refills the ad rolls. From the popup the player goes to the decorations and places one: its box
// arrives, and the save holds the box and the piece taken out of storage together.
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/domain/save_file.h"
#include "hud/gacha/gacha_hud_view.h"
#include "hud/widgets/item_ipoint.h"
#include "store_books.h"
#include "store_journey.h"

namespace journeys {
namespace {

class GachaJourney : public StoreJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        auto data = OpenStoreData();
        data.Level = 4;  // past the mystery box's level
        data.Cash = 300;
        data.IsFirstShowLevelUp = true;
        data.TutExtra = std::vector<std::string>{"15_ClickStore",    "16_ClickGacha",      "17_RewardGacha",
                                                 "18_GotoDecor",     "19_ClickStoreDecor", "20_ClickTabManager",
                                                 "21_ClickTabDecor", "22_ClickUseDecor",   "23_ConfirmUseDecor"};
        data.LicenseKeysActive = std::vector<std::string>{"License_0"};
        data.DecorationsItemCount.emplace();
        data.DecorationsItemCount->push_back(std::make_shared<Game::Domain::DecorationItemCount>("Wall_Sign", 2, 2));
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        // The shipped settings with a shorter cooldown (a fetched group brings all its fields).
        std::ofstream(dir / "remote-config.json") << R"({"RemoteGachaConfig": {"Option": 0, "GachaRewardFree": 2,
            "GachaRewardInterval": 90, "PriceBase": 80, "RateUniqueList": 40, "StoreLevel": 3}})";
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }
    // A label holding `text` (the ad button's reads with its inline picture first).
    bool Reads(const std::string& text) { return Shown().find(text) != std::string::npos; }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
    }
    Game::Domain::GameData Saved() { return SavedData(DataDir()); }
    Game::UI::Hud::GachaHudView& Box() { return *World().FindObjectOfType<Game::UI::Hud::GachaHudView>(true); }
    static float CentreX(engine::Node& node) {
        return node.GetComponent<engine::RectTransform>()->ScreenRect().Center().x;
    }
    void OpenTheBox() {
        Play("tap \"Shop\"\nwait 0.6\ntap \"Mystery Box\"\nwait 0.6");
        ASSERT_TRUE(Shows("MYSTERY BOX"));
    }
    // Rolls with the roll button and watches the strip to its end.
    void Roll() {
        Play("tap \"GachaButton\"\nwait 4.9");
        ASSERT_FALSE(Box().PopupReward->ActiveSelf()) << "the popup waits for the strip";
        Play("wait 0.4");
        ASSERT_TRUE(Shows("You won!"));
    }
    // Starts the game again as if the last daily reset had been yesterday (the journey's clock always starts on
    // the same day).
    void RestartNextDay() {
        QuitGame();
        auto data = Saved();
        data.DateWatchAd = "01/03/2027 09:00:00";
        std::ofstream(DataDir() / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
        StartGame();
        Boot();
    }
};

TEST_F(GachaJourney, RollsDoubleInPriceAdRollsKeepTheirCooldownANewDayResetsAndAWonDecorationIsPlaced) {
    OpenTheBox();
    EXPECT_TRUE(Shows("FREE"));
    EXPECT_TRUE(Reads("FREE(2)"));
    Shot("gacha-idle.png");

    // The free roll: the strip runs, and stops with the prize under the popup's middle.
    Play("tap \"GachaButton\"\nwait 2");
    Shot("gacha-strip.png");
    EXPECT_FALSE(Box().CloseButton->button->Interactable()) << "no leaving while it spins";
    Play("wait 2.95");
    EXPECT_NEAR(CentreX(Box().RealRewardImage->GetNode()), CentreX(*Box().PopupReward), 2.0f)
        << "the prize stops under the popup";
    Play("wait 0.3");
    ASSERT_TRUE(Shows("You won!"));
    EXPECT_TRUE(Shows("Cream Tiles")) << "the first box gives the first-open style";
    EXPECT_TRUE(Shows("+1% income"));
    Shot("gacha-popup.png");
    EXPECT_TRUE(Data().IsFirstGacha);
    EXPECT_FLOAT_EQ(Data().Cash, 300);

    // Then $80, then $160.
    Play("tap \"ClosePopupReward\"\nwait 0.3");
    EXPECT_TRUE(Shows("$80"));
    Roll();
    EXPECT_FLOAT_EQ(Data().Cash, 220);
    Play("tap \"ClosePopupReward\"\nwait 0.3");
    EXPECT_TRUE(Shows("$160"));

    // A roll by ad: the house ad plays to its end; one ad roll is left and the next waits 90 seconds.
    Play("tap \"GachaWatchAdsButton\"\nwait 0.5");
    ASSERT_TRUE(Shows("CLOSE")) << "the ad is on screen";
    Play("wait 5.5\ntap \"CloseAd\"\nwait 5.5");
    EXPECT_TRUE(Shows("You won!"));
    EXPECT_EQ(Data().FreeGachaCount, 1);
    EXPECT_TRUE(Reads("FREE(1)"));
    EXPECT_FALSE(Box().GachaWatchAdsButtonMain->button->Interactable()) << "cooling down";
    EXPECT_TRUE(Box().TextCountDownTimeGachaFreeAds->GetNode().ActiveInHierarchy());
    EXPECT_EQ(Data().GachaCount, 2) << "the ad roll leaves the price alone";
    Play("tap \"ClosePopupReward\"\nwait 0.2\ntap \"CloseButton\"\nwait 0.5");

    // Over a restart on the same day: the count, the price and the cooldown stay.
    QuitGame();
    StartGame();
    Boot();
    EXPECT_EQ(Data().FreeGachaCount, 1);
    EXPECT_EQ(Data().GachaCount, 2);
    OpenTheBox();
    EXPECT_TRUE(Shows("$160"));
    EXPECT_TRUE(Reads("FREE(1)"));
    EXPECT_FALSE(Box().GachaWatchAdsButtonMain->button->Interactable()) << "the saved cooldown still runs";
    EXPECT_TRUE(Box().TextCountDownTimeGachaFreeAds->GetNode().ActiveInHierarchy());
    Play("tap \"CloseButton\"\nwait 0.5");

    // A new day: the first roll is free again and the ad rolls are back.
    RestartNextDay();
    EXPECT_EQ(Data().GachaCount, 0);
    EXPECT_EQ(Data().FreeGachaCount, 2);
    OpenTheBox();
    EXPECT_TRUE(Shows("FREE"));
    EXPECT_TRUE(Reads("FREE(2)"));
    Roll();
    EXPECT_FLOAT_EQ(Data().Cash, 220) << "free";

    // To the decorations, and one sign placed: its box comes to the drop point.
    Play("tap \"GoToDecoration\"\nwait 1");
    EXPECT_FALSE(Shows("You won!"));
    EXPECT_TRUE(Shows("Decorations"));
    Shot("gacha-decorations.png");
    // The sign is further down among the owned rows: the player scrolls to it.
    for (int i = 0; i < 6 && !Shows("Place(2)"); ++i)
        Play(
            "down 1 640 150\nwait 0.05\nmove 1 640 200\nwait 0.05\nmove 1 640 250\nwait 0.05\nmove 1 640 300\n"
            "wait 0.05\nmove 1 640 350\nwait 0.05\nup 1\nwait 0.8");
    ASSERT_TRUE(Shows("Place(2)"));
    auto signBoxes = [&] {
        int n = 0;
        for (auto& box : Hub().ProductBoxes())
            n += box->Model().DecorationItemType == DecorationItemType::Wall_Sign ? 1 : 0;
        return n;
    };
    EXPECT_EQ(signBoxes(), 0);
    Play("tap \"Place(2)\"\nwait 1");
    EXPECT_TRUE(Shows("Place(1)"));
    EXPECT_EQ(signBoxes(), 1);
    const auto saved = Saved();
    int stored = -1, savedBoxes = 0;
    for (const auto& count : *saved.DecorationsItemCount)
        if (count->Key == "Wall_Sign") stored = count->CountCurrent;
    for (const auto& box : *saved.ProductBoxModels)
        savedBoxes += box->DecorationItemType == DecorationItemType::Wall_Sign ? 1 : 0;
    EXPECT_EQ(stored, 1) << "the piece left storage in the save of its box";
    EXPECT_EQ(savedBoxes, 1);
}

}  // namespace
}  // namespace journeys
