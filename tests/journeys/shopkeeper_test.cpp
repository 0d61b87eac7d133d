// Day after day from an empty folder, played by a shopkeeper by touches: the tutorial, then each day ordering,
// stocking, opening, serving until closing, claiming and paying the tax, with a restart every few days. Every day
// ends, everyone leaves, and the books balance: the closing cash is the opening cash plus the day's sales and
// claims, less what was ordered and the tax, in the game and in the saved file. Once the store stops growing, what
// the game holds at each day's start stays level.
//
// A few days run here; QV_MONTH=1 plays thirty.
#include <algorithm>
#include <cstdlib>

#include "shopkeeper.h"

namespace journeys {
namespace {

class ShopkeeperDays : public Shopkeeper {};

TEST_F(ShopkeeperDays, PlaysDayAfterDayAndTheBooksBalance) {
    const char* month = std::getenv("QV_MONTH");
    const bool wholeMonth = month && *month && *month != '0';
    const int days = wholeMonth ? 30 : 2;
    const int restartEvery = 3;
    constexpr int kSettledFrom = 4;  // the first days' growth of pools and panels is over by then

    LearnTheShop();
    ASSERT_FALSE(HasFatalFailure());
    long opening = Cents(Data().Cash);
    Holdings settled;
    int dayNumber = 1;
    int grewOn = 0;
    std::size_t peakRoutines = 0, peakTweens = 0;
    for (int day = 1; day <= days; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        _spentCents = _claimedCents = _soldCents = _taxCents = 0;
        _cash = _card = _soldToday = _repriced = 0;
        _bought.clear();
        const Holdings start = Count();
        if (day > 1) {
            opening = Cents(Data().Cash);
            EXPECT_TRUE(Visible(fmt::format("Day {}", dayNumber))) << "the day shown";
            DismissPopups();
            ClaimQuests();
            if (Grow()) grewOn = day;
            if (HasFatalFailure()) break;
            Order();
            if (HasFatalFailure()) break;
            StockAll();
            if (HasFatalFailure()) break;
            Reprice();
            Hire();
            OpenTheSign();
        }
        ServeUntilClosing();
        if (HasFatalFailure()) break;
        ClaimQuests();
        for (int i = 0; i < 60 && Hub().CashierController; ++i) Play("wait 1");
        EXPECT_FALSE(Hub().CashierController) << "the cashier went home at closing";
        EndTheDay();
        if (HasFatalFailure()) break;
        ++dayNumber;

        const long closing = Cents(Data().Cash);
        EXPECT_NEAR(closing, opening + _soldCents + _claimedCents - _spentCents - _taxCents, 2)
            << "cash: opening " << opening << " sold " << _soldCents << " claimed " << _claimedCents << " spent "
            << _spentCents << " tax " << _taxCents;
        Play("wait 1");
        EXPECT_NEAR(Cents(SavedData(DataDir()).Cash), Cents(Data().Cash), 1) << "the save holds the closing cash";
        std::printf(
            "day %2d  level %2d  cash %9.2f  served %2d cash %2d card  sold %3d ($%.2f)  tax $%.2f  repriced %d  "
            "bought: %s  | %s  (busiest: routines %zu tweens %zu)\n",
            day, Data().Level, double(Data().Cash), _cash, _card, _soldToday, double(_soldCents) / 100,
            double(_taxCents) / 100, _repriced, _bought.empty() ? "-" : _bought.c_str(), start.Text().c_str(),
            _peak.routines, _peak.tweens);
        peakRoutines = std::max(peakRoutines, _peak.routines);
        peakTweens = std::max(peakTweens, _peak.tweens);
        _peak = {};
        std::fflush(stdout);

        // Once settled, a day's start holds no more than the settled days did, give or take the stock on the racks.
        // A store that grew holds more: the watch starts again from the day after.
        if (grewOn == day || day < kSettledFrom) {
            settled = {};
        } else if (settled.nodes == 0) {
            settled = start;
        } else {
            EXPECT_LE(start.tickListeners, settled.tickListeners + 2) << start.Text();
            EXPECT_LE(start.secondListeners, settled.secondListeners + 2) << start.Text();
            EXPECT_LE(start.routines, settled.routines + 3) << start.Text();
            EXPECT_LE(start.tweens, settled.tweens + 3) << start.Text();
            EXPECT_LE(start.nodes, settled.nodes + settled.nodes / 20) << start.Text();
        }
        if (day % restartEvery == 0 && day < days) {
            Restart();
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    // The watch above means something only if the counts move: a busy store runs routines and tweens.
    EXPECT_GT(peakRoutines, 0u) << "no routine ever counted";
    EXPECT_GT(peakTweens, 0u) << "no tween ever counted";
}

}  // namespace
}  // namespace journeys
