// The screens around the end of a day in the real game, at every window shape: the daily report, the level-up
// card, the market price notice and the rating popup, each filled as the game fills it, inside the window, its
// parts clear of each other, big enough to touch and read. With QV_LOOK_DIR set, a picture of each is written.
#include <gtest/gtest.h>

#include <memory>

#include "content/ui/theme.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/product_config.h"
#include "foundation/domain/game_model.h"
#include "foundation/startup/game_start_behaviour.h"
#include "hud/base/hud_manager.h"
#include "hud/levelup/level_up_hud_mediator.h"
#include "hud/market/market_price_noti_hud_mediator.h"
#include "hud/rating/rating_view.h"
#include "hud/report/daily_report_mediator.h"
#include "look_checks.h"
#include "support/game_fixture.h"
#include "world/hub/game_manager.h"

namespace {

using engine::Vec2;
using Game::UI::Hud::HudManager;

// Walks these window shapes in each test: restart the game at that size, put extreme figures into
// the model or the screen, show it, let two frames pass so the layout settles, then measure and
// take the picture. Three of the screens are opened and hidden through the HudManager found in the
// game's context, while the rating popup is reached through its own instance. Context, Model and
// Card read from the game now running, so nothing they return may be kept across StartAt.
constexpr std::pair<engine::IVec2, const char*> kShapes[] = {
    {{1280, 720}, "16x9"}, {{1560, 720}, "19.5x9"}, {{960, 720}, "4x3"}};

struct DayScreensLook : play::GameFixture {
    // A full restart for each shape, so the screen is built at that size and not resized from
    // another, and no figures set for the last shape remain.
    void StartAt(engine::IVec2 size) {
        game.reset();
        window.reset();
        // Runs after the old game is gone and before the new one starts, so neither works on a
        // half-emptied directory.
        std::filesystem::remove_all(dir);
        PrivacyAnsweredBefore();
        StartGame(size);
        ReachTheShop();
        Frames(10);
    }
    Injection::Context& Context() {
        return *World().FindNode("GameStart")->GetComponent<Game::States::GameStartBehaviour>()->Context();
    }
    HudManager& Huds() { return Context().Get<HudManager>(); }
    Game::Domain::GameModel& Model() { return *Game::Managers::GameManager::Instance()->Model; }
    // The screen is searched for at any depth under GameStart, but its Card is looked up directly
    // from the screen's own node.
    engine::Node& Card(const std::string& screen) {
        return *World().FindNode("GameStart")->FindDescendant(screen)->Find("Card");
    }

    static void ExpectReadableAndTouchable(engine::Node& panel, const std::string& what) {
        const looks::Counted counted = looks::ExpectReadableAndTouchable(panel, what);
        // Without these counts a panel in which no button or label was found would pass, since
        // there would be nothing to measure.
        EXPECT_GT(counted.buttons, 0) << what;
        EXPECT_GT(counted.labels, 0) << what;
    }
    // The named parts of `card` lie inside the card and the window, and clear of each other.
    void ExpectApart(engine::Node& card, const std::vector<std::string>& names, const std::string& what) {
        const engine::Rect screen{{0, 0}, Vec2(game->GetScreen().size)};
        const engine::Rect frame = card.GetComponent<engine::RectTransform>()->ScreenRect();
        // Cutting a rectangle to the window leaves it unchanged only if it was wholly inside. A
        // card from x = -10 to 500 would come back as 0 to 500 and fail.
        EXPECT_EQ(frame.Intersect(screen), frame) << what << ": the card leaves the window";
        // This loop checks only that the parts it finds are active; a name without a node is
        // passed over here and goes on to the shared check with the rest of the list.
        for (auto& name : names)
            if (engine::Node* node = card.FindDescendant(name)) {
                EXPECT_TRUE(node->ActiveInHierarchy()) << what << ": " << name;
            }
        // The bounds here are the card's frame, which is tighter than the window and already known
        // to lie inside it.
        looks::ExpectApart(card, names, frame, what);
    }
};

TEST_F(DayScreensLook, TheDailyReportFitsAndReadsWithLargeFigures) {
    for (auto [size, name] : kShapes) {
        StartAt(size);
        // Added before the report opens, so the balance is as wide as the other figures.
        Model().AddCash(98765.43f);
        auto report = Huds().ShowAdditional<Game::UI::Hud::DailyReportMediator>();
        // The figures agree with each other: 12345.67 - 9876.54 = 2469.13. The last argument is
        // the tax rate, taken on the income and not on the profit: 12345.67 * 0.1 = 1234.567,
        // shown as 1234.57.
        report->ShowInfo(128, 12345.67f, 9876.54f, 2469.13f, 1234, 56789, 0.1f);
        Frames(2);
        EXPECT_TRUE(Shows("DAY 128")) << name;
        EXPECT_TRUE(Shows("+$12345.67")) << name << ": the income";
        EXPECT_TRUE(Shows("-$1234.57")) << name << ": the tax";
        engine::Node& card = Card("DailyReportHud");
        ExpectReadableAndTouchable(card, name);
        ExpectApart(card,
                    {"Title", "Subtitle", "BtnClose", "Income", "SupplyCost", "Profit", "Customers", "Products", "Tax",
                     "Balance", "BtnAdsReward", "BtnSkipAd", "BtnNoThank", "ToggleSkip"},
                    name);
        WriteLook(std::string("daily-report-") + name + ".png");
        Huds().HideAdditional<Game::UI::Hud::DailyReportMediator>();
    }
}

TEST_F(DayScreensLook, TheLevelUpCardFitsItsLongestListOfUnlocks) {
    for (auto [size, name] : kShapes) {
        StartAt(size);
        // The level that unlocks the most, so the column is at its longest.
        auto& licences = Context().Get<Game::Config::LicenseConfig>();
        auto& sections = Context().Get<Game::Config::GrowthConfig>();
        int level = 2;
        std::size_t most = 0;
        // Level 1 is left out, as the search begins at the first level that can be reached by
        // levelling up. The strict comparison keeps the lowest level when two unlock equally many
        // lines.
        for (int l = 2; l <= 30; ++l)
            if (auto lines = Game::UI::Hud::LevelUpHudMediator::UnlocksOfLevel(l, licences, sections);
                lines.size() > most)
                most = lines.size(), level = l;
        // If no level unlocked anything, the card would be tested with an empty list and the line
        // checks below would prove nothing.
        ASSERT_GT(most, 0u);
        // The level is written straight into the model, before the card is shown and Init is
        // called, so no experience has to be earned first.
        Model().GameData().Level = level;
        Huds().ShowAdditional<Game::UI::Hud::LevelUpHudMediator>()->Init();
        Frames(2);
        EXPECT_TRUE(Shows("Level " + std::to_string(level))) << name;
        engine::Node& card = Card("LevelUpHud");
        ExpectReadableAndTouchable(card, name);
        std::vector<std::string> parts{"Banner", "TxtLevelUp", "BtnClose"};
        engine::Node& list = *card.FindDescendant("Root");
        int lines = 0;
        // The lines are measured here because they are children of Root and not parts with names
        // known beforehand. Inactive children are skipped and do not count as lines.
        for (engine::Node* line : list.Children())
            if (line->ActiveSelf()) {
                ++lines;
                const engine::Rect r = line->GetComponent<engine::RectTransform>()->ScreenRect();
                const engine::Rect button = card.Find("BtnClose")->GetComponent<engine::RectTransform>()->ScreenRect();
                EXPECT_FALSE(r.Overlaps(button)) << name << ": unlock line " << lines << " runs into the button";
                EXPECT_EQ(r.Intersect(card.GetComponent<engine::RectTransform>()->ScreenRect()), r) << name;
            }
        // Ties the card to the rule that filled it: a dropped unlock gives too few lines, a
        // leftover active row too many.
        EXPECT_EQ(lines, int(most)) << name;
        ExpectApart(card, parts, name);
        WriteLook(std::string("level-up-") + name + ".png");
        Huds().HideAdditional<Game::UI::Hud::LevelUpHudMediator>();
    }
}

TEST_F(DayScreensLook, TheMarketNoticeListsRisesAndFallsReadably) {
    for (auto [size, name] : kShapes) {
        StartAt(size);
        auto& products = Context().Get<Game::Config::ProductConfig>();
        Game::Domain::RecordList<Game::Domain::MarketPriceModel> changed;
        // Puts an empty list in place first, since push_back below needs one to add to.
        changed.emplace();
        int n = 0;
        for (const auto& entry : products.GetProductDataDict().Entries()) {
            const float cost = entry.Value.Cost;
            const bool up = n % 2 == 0;
            // Even entries rise and odd ones fall. With a cost of 4 an even entry goes from 104 to
            // 105 and an odd one from 4 to 3.2. The extra 100 gives the rising rows at least three
            // digits, which tests the width of the price cells.
            changed->push_back(std::make_shared<Game::Domain::MarketPriceModel>(
                entry.Key, up ? cost * 1.25f + 100 : cost * 0.8f, cost + 100 * float(up)));
            // The count is raised before the comparison, so n ends as the number of entries pushed
            // and can be held against the rows below.
            if (++n == 7) break;  // more than the card shows at once
        }
        Model().GameData().marketPriceModels = std::move(changed);
        Huds().ShowAdditional<Game::UI::Hud::MarketPriceNotiHudMediator>();
        Frames(2);
        EXPECT_TRUE(Shows("New market prices")) << name;
        engine::Node& card = Card("MarketPriceNotiHud");
        ExpectReadableAndTouchable(card, name);
        ExpectApart(card, {"Title", "Subtitle", "Scroll", "BtnClose"}, name);
        // Each row's cells keep apart inside their row.
        engine::Node& content = *card.FindDescendant("Content");
        int rows = 0;
        for (engine::Node* row : content.Children()) {
            if (!row->ActiveSelf()) continue;
            ++rows;
            const engine::Rect ground = row->GetComponent<engine::RectTransform>()->ScreenRect();
            std::vector<engine::Rect> cells;
            for (const char* cell : {"Icon", "Name", "OldPrice", "MarketPrice"})
                cells.push_back(row->Find(cell)->GetComponent<engine::RectTransform>()->ScreenRect());
            // Falls back to ArrowDown when ArrowUp is hidden, so the next check fails only if
            // neither arrow is showing.
            engine::Node* arrow = row->Find("ArrowUp")->ActiveSelf() ? row->Find("ArrowUp") : row->Find("ArrowDown");
            EXPECT_TRUE(arrow->ActiveSelf()) << name << ": a rise or a fall shows its arrow";
            cells.push_back(arrow->GetComponent<engine::RectTransform>()->ScreenRect());
            // Five rectangles make ten pairs, each compared once because j starts after i.
            for (std::size_t i = 0; i < cells.size(); ++i) {
                EXPECT_EQ(cells[i].Intersect(ground), cells[i]) << name << ": row " << rows << " cell " << i;
                for (std::size_t j = i + 1; j < cells.size(); ++j)
                    EXPECT_FALSE(cells[i].Overlaps(cells[j])) << name << ": row " << rows << " cells " << i << j;
            }
        }
        EXPECT_EQ(rows, n) << name;
        // What is drawn of the rows stays in the list's window, clear of the button: the rows past it are cut.
        const engine::Rect list = card.Find("Scroll")->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect button = card.Find("BtnClose")->GetComponent<engine::RectTransform>()->ScreenRect();
        int drawn = 0;
        // This looks at the labels as drawn, not at the rows' own rectangles, since rows scrolled
        // out of the list still have a rectangle beyond its edge.
        for (const engine::VisibleLabel& label : Ui().VisibleLabels()) {
            // The filter goes by node name over the whole UI, so the card's own title and button
            // text are left out.
            if (label.node != "Name" && label.node != "OldPrice" && label.node != "MarketPrice") continue;
            ++drawn;
            EXPECT_EQ(label.rect.Intersect(list), label.rect) << name << ": " << label.text << " outside the list";
            EXPECT_FALSE(label.rect.Overlaps(button)) << name << ": " << label.text << " under the button";
        }
        // Each row draws three of these labels, so four whole rows give at least 12 of the 21 that
        // seven rows hold.
        EXPECT_GE(drawn, 3 * 4) << name << ": at least four rows show whole";
        WriteLook(std::string("market-notice-") + name + ".png");
        Huds().HideAdditional<Game::UI::Hud::MarketPriceNotiHudMediator>();
    }
}

TEST_F(DayScreensLook, TheRatingPopupFitsBeforeAndAfterSubmitting) {
    for (auto [size, name] : kShapes) {
        StartAt(size);
        auto* rating = Game::UI::RatingView::Instance();
        ASSERT_NE(rating, nullptr);
        rating->Show();
        Frames(2);
        // Goes through the popup's own handler, so the card is measured with a rating chosen.
        rating->OnStarClick(3);
        Frames(2);
        engine::Node& card = Card("RatingPopup");
        ASSERT_TRUE(card.ActiveInHierarchy()) << name;
        EXPECT_TRUE(Shows("Enjoying your store?")) << name;
        ExpectReadableAndTouchable(card, name);
        ExpectApart(card,
                    {"BtnClose", "Title", "Body", "Star1", "Star2", "Star3", "Star4", "Star5", "Feedback", "BtnSubmit"},
                    name);
        WriteLook(std::string("rating-") + name + ".png");

        // The two panels are swapped by hand and nothing is submitted, so what follows covers the
        // layout of the thanks panel and not the step that leads to it.
        card.Find("BoardRating")->SetActive(false);
        card.Find("PanelAfterSubmit")->SetActive(true);
        Frames(2);
        EXPECT_TRUE(Shows("Thank you!")) << name;
        ExpectReadableAndTouchable(card, name + std::string(" thanks"));
        engine::Node& thanks = *card.Find("PanelAfterSubmit");
        ExpectApart(card, {"BtnClose"}, name);
        // The thanks panel stands in for the card here: its parts must lie inside its own
        // rectangle, which in turn must lie inside the window.
        ExpectApart(thanks, {"Heart", "Title", "Body", "BtnClose2"}, name + std::string(" thanks"));
        WriteLook(std::string("rating-thanks-") + name + ".png");
    }
}

}  // namespace
