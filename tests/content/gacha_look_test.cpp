// Pictures of the mystery box and the decoration list for a person to judge, at 16:9, at a wide 20:9 and at 4:3:
// the box at rest, its reward popup with the longest prize (a name and two bonuses), and the decoration list with
// owned, in-use and locked rows. Each is checked as well: buttons big enough to touch, texts big enough to read
// and inside their boxes, the box's parts clear of each other. With QV_LOOK_DIR set, the pictures are written there.
#include "content/ui/gacha_hud.h"
#include "engine/ui/image.h"
#include "foundation/config/decoration_item_config.h"
#include "hud/gacha/gacha_hud_view.h"
#include "look_checks.h"
#include "menus/manager/decoration_list.h"
#include "menus/manager/manager_fixture.h"

namespace manager_test {
namespace {

struct GachaLook : ManagerFixture {
    GachaLook() {
        engine::Node& canvas = theme->ScreenCanvas(level, "GachaCanvas", 20);
        box = &content::ui::BuildGachaHudView(*theme, *ui, canvas);
    }
    engine::Rect Box(engine::Node& node) { return node.GetComponent<engine::RectTransform>()->ScreenRect(); }

    Game::UI::Hud::GachaHudView* box = nullptr;
};

TEST_F(GachaLook, TheBoxItsPopupAndTheDecorationListReadWellAtEveryWindowShape) {
    FinishTutorial();
    Data().Level = 10;
    Data().DecorationsTextureActive = std::vector<std::string>{"Floor_Free", "Wall_Free", "Ceiling_Free", "Floor_DD1"};
    Data().DecorationsItemCount.emplace();
    Data().DecorationsItemCount->push_back(std::make_shared<Game::Domain::DecorationItemCount>("Ceiling_Light5", 1, 2));
    Data().StyleSan = "StyleFloor_00";
    auto decorations = Game::Config::DecorationItemConfig::Load();
    tab->EventGetDataDecorTex = [this] { return std::vector<std::string>{Data().StyleSan, "StyleWall_00", ""}; };
    tab->EventGetDecorationActive = [this] { return *Data().DecorationsTextureActive; };
    Game::UI::Shop::DataConfigScriptsTable table;
    table.Add(Game::UI::Shop::ConfigShopContent::DecorationItem_Content, decorations.get());
    static_cast<Game::UI::Shop::IShopContent*>(tab)->InitLoadContent(table);
    tab->EventGetCurrentLevelStore = [this] { return Data().Level; };
    tab->RefreshItemUIWithDecorationItem(*Data().DecorationsTextureActive);
    Activate();
    ShowList(tab->tagDecoration);

    // The box with every icon of the strip filled and the cooldown showing.
    for (auto& cell : box->FakeRewardImage) cell->SetSprite(box->IconOf("Floor_DD4"));
    box->PriceGachaButtonMain->SetText("$160");
    box->FreeGachaButtonMain->SetText("<sprite name=\"WatchAd\"> FREE(1)");
    box->TextCountDownTimeGachaFreeAds->SetText("09:05");
    box->TextCountDownTimeGachaFreeAds->GetNode().SetActive(true);
    const Game::Config::DecorationItemData& prize =
        *decorations->GetDecorationItemData(Game::Config::DecorationItemType::Ceiling_Light8);
    box->RewardImage->SetSprite(box->IconOf(prize.KeyCode));
    box->NameDecoration->SetText(prize.Name);
    box->TextMoTa->SetText(prize.GetInfoStats());

    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{1280, 576}, "20x9"}, {{960, 720}, "4x3"}};
    for (auto [size, shape] : shapes) {
        screen.size = size;
        box->GetNode().SetActive(true);
        box->PopupReward->SetActive(false);
        Frame(2);
        engine::Node& card = *box->GetNode().Find("Card");
        looks::ExpectReadableAndTouchable(box->GetNode(), std::string(shape) + " box");
        looks::ExpectApart(card, {"Ribbon", "Halo", "StripWindow", "GachaButton", "GachaWatchAdsButton", "CloseButton"},
                           Box(card), std::string(shape) + " box");
        EXPECT_EQ(Box(card).Intersect(Box(box->GetNode())), Box(card)) << shape << ": the box leaves the screen";
        LookShot(std::string("gacha-box-") + shape + ".png");

        box->PopupReward->SetActive(true);
        Frame(2);
        engine::Node& popup = *box->PopupReward;
        looks::ExpectReadableAndTouchable(popup, std::string(shape) + " popup");
        looks::ExpectApart(popup,
                           {"Ribbon", "ClosePopupReward", "Disc", "NameDecoration", "TextMoTa", "GoToDecoration"},
                           Box(popup), std::string(shape) + " popup");
        LookShot(std::string("gacha-popup-") + shape + ".png");
        box->GetNode().SetActive(false);

        Frame(2);
        engine::Node& list = tab->GetParentDecoration().rectTransform->GetNode();
        looks::ExpectReadableAndTouchable(list, std::string(shape) + " decorations");
        LookShot(std::string("decorations-") + shape + ".png");
    }
}

}  // namespace
}  // namespace manager_test
