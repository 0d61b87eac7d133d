// The queue of popups that open by themselves: one on screen at a time, each handing the screen to the next when
// it closes; the rating popup stopping the game alike whether it opens at once or at its turn; and the market price
// notice taking its turn in it with its lines.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundation/config/product_config.h"
#include "hud/market/market_price_noti_hud_view.h"
#include "hud/popup/popup_pool.h"
#include "hud/rating/rating_view.h"

namespace Game::UI {
namespace {

// Drives the popup queue with plain nodes, then with the rating view, and separately fills the
// market price notice. Enqueue shows a node at once when nothing is ahead of it and otherwise
// keeps it hidden. Closing takes two steps: the node is deactivated, then HandOn drops it from the
// queue and activates the next one. The pool is reached through a static instance, so the
// constructor adds the component and runs a frame before a test queues anything.
class PopupQueueTest : public ::testing::Test {
protected:
    PopupQueueTest() {
        root.AddComponent<PopupPool>();
        Frame();
    }
    // The clock is simulated, so a sixtieth of a second is added by hand before the frame runs.
    void Frame() {
        static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(1.0 / 60);
        engine.Frame();
    }
    engine::Node& Popup(const char* name) {
        engine::Node& node = root.AddChild(name);
        return node;
    }

    // Declared first because the scene and the root below are references into its world, and
    // members are built in the order they are declared.
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("popups");
    engine::Node& root = scene.CreateNode("Screens");
};

TEST_F(PopupQueueTest, ALaterPopupWaitsHiddenUntilTheOneBeforeItCloses) {
    engine::Node& notice = Popup("Notice");
    engine::Node& rating = Popup("Rating");
    PopupPool::Enqueue(notice);
    EXPECT_TRUE(notice.ActiveSelf());
    PopupPool::Enqueue(rating);
    EXPECT_FALSE(rating.ActiveSelf()) << "it waits its turn";
    notice.SetActive(false);
    PopupPool::HandOn(notice);
    EXPECT_TRUE(rating.ActiveSelf());
    // The popup on screen still counts, so 1 is left while the rating shows with nothing behind
    // it.
    EXPECT_EQ(PopupPool::Instance()->Count(), 1u);
    rating.SetActive(false);
    PopupPool::HandOn(rating);
    EXPECT_EQ(PopupPool::Instance()->Count(), 0u);
    EXPECT_FALSE(rating.ActiveSelf()) << "the last one activates nothing";
}

TEST_F(PopupQueueTest, TheRatingStopsTheGameAtItsTurnAsWhenItOpensAtOnce) {
    engine::Node& notice = Popup("Notice");
    engine::Node& holder = Popup("Rating");
    auto& rating = holder.AddComponent<RatingView>();
    engine::Node& popup = holder.AddChild("RatingPopup");
    engine::Node& board = popup.AddChild("BoardRating");
    engine::Node& thanks = popup.AddChild("PanelAfterSubmit");
    rating.ParentContainer = &popup;
    rating.BoardRating = &board;
    rating.PanelAfterSubmit = &thanks;
    Frame();
    // A reference to the live value, so the checks below read the current scale without fetching
    // it again.
    const float& scale = engine.GetTime().timeScale;

    rating.Show();
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(scale, 0.f) << "nothing queued: on screen at once, the game stands still";
    rating.Hiden();
    EXPECT_EQ(scale, 1.f);
    EXPECT_EQ(PopupPool::Instance()->Count(), 0u);

    // With the notice on screen first, the same Show has to wait, and the time scale must stay at
    // 1 until the rating's turn.
    PopupPool::Enqueue(notice);
    rating.Show();
    EXPECT_FALSE(popup.ActiveSelf()) << "it waits behind the notice";
    EXPECT_EQ(scale, 1.f) << "the game goes on while it waits";
    board.SetActive(false);  // as the last showing left it, after a submission
    thanks.SetActive(true);
    notice.SetActive(false);
    // The rating is now opened by the queue and not by its own Show, so stopping the game and
    // resetting the board must happen on this path too.
    PopupPool::HandOn(notice);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(scale, 0.f) << "shown at its turn, the game stands still as well";
    EXPECT_TRUE(board.ActiveSelf()) << "a fresh board";
    EXPECT_FALSE(thanks.ActiveSelf());
    rating.Hiden();
    EXPECT_EQ(scale, 1.f);
    EXPECT_EQ(PopupPool::Instance()->Count(), 0u);
}

TEST_F(PopupQueueTest, TheMarketNoticeListsOldAndNewPricesWithTheirColourAndArrow) {
    engine::Node& node = root.AddChild("Notice");
    auto& view = node.AddComponent<Hud::MarketPriceNotiHudView>();
    engine::Node& list = node.AddChild("Root");
    view._root = &list;
    engine::Node& line = list.AddChild("Line");
    auto& item = line.AddComponent<Hud::ItemMarketPrice>();
    item._txtNameProduct = &line.AddChild("Name").AddComponent<engine::Label>();
    item._txtCurPrice = &line.AddChild("Old").AddComponent<engine::Label>();
    item._txtMarketPrice = &line.AddChild("New").AddComponent<engine::Label>();
    item._arrowUp = &line.AddChild("Up");
    item._arrowDown = &line.AddChild("Down");
    // The template line is a hidden pattern; Items must hold the two filled lines and not this
    // one.
    line.SetActive(false);
    view._itemTemplate = &item;

    auto products = Config::ProductConfig::Load();
    const auto& first = products->GetProductDataDict().Entries()[0];
    const auto& second = products->GetProductDataDict().Entries()[1];
    Domain::RecordList<Domain::MarketPriceModel> prices(std::in_place);
    // The market price comes first in the constructor and the current one second, so 1.35 appears
    // under New and 1.10 under Old. A rise gets the up arrow and its own colour.
    prices->push_back(std::make_shared<Domain::MarketPriceModel>(first.Key, 1.35f, 1.10f));
    prices->push_back(std::make_shared<Domain::MarketPriceModel>(second.Key, 2.f, 2.f));
    view.ShowInfo(prices, *products);
    auto items = view.Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->_txtNameProduct->Text(), first.Value.Name);
    EXPECT_EQ(items[0]->_txtCurPrice->Text(), "<color=#9DBEC2>$1.10</color>");
    EXPECT_EQ(items[0]->_txtMarketPrice->Text(), "<color=#10B82B>$1.35</color>");
    EXPECT_TRUE(items[0]->_arrowUp->ActiveSelf());
    EXPECT_FALSE(items[0]->_arrowDown->ActiveSelf());
    EXPECT_EQ(items[1]->_txtMarketPrice->Text(), "<color=#FF0000>$2.00</color>") << "unchanged reads as not risen";
    EXPECT_TRUE(items[1]->_arrowDown->ActiveSelf());

    // This list exists but is empty. Showing it must also clear the two lines left by the call
    // before.
    Domain::RecordList<Domain::MarketPriceModel> none(std::in_place);
    view.ShowInfo(none, *products);
    EXPECT_TRUE(view.Items().empty());
}

}  // namespace
}  // namespace Game::UI
