// Day after day from an empty folder, played by a shopkeeper by touches: the tutorial, then each day ordering,
// stocking, opening, serving until closing, claiming and paying the tax, with a restart every few days. Every day
// ends, everyone leaves, and the books balance: the closing cash is the opening cash plus the day's sales and
// claims, less what was ordered and the tax, in the game and in the saved file. Once the store stops growing, what
// the game holds at each day's start stays level.
//
// A few days run here; QV_MONTH=1 plays thirty, QV_DAYS=N plays N.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>

#include "characters/employee/employee_controller.h"
#include "engine/loop/engine.h"
#include "shopkeeper.h"

namespace journeys {
namespace {

class ShopkeeperDays : public Shopkeeper {};

TEST_F(ShopkeeperDays, PlaysDayAfterDayAndTheBooksBalance) {
    const char* month = std::getenv("QV_MONTH");
    const bool wholeMonth = month && *month && *month != '0';
    const char* count = std::getenv("QV_DAYS");  // a run of its own length, e.g. a few days of the shipped length
    const int days = count && std::atoi(count) > 0 ? std::atoi(count) : wholeMonth ? 30 : 2;
    const int restartEvery = 3;
    constexpr int kSettledFrom = 4;  // the first days' growth of pools and panels is over by then

    const auto began = std::chrono::steady_clock::now();
    LearnTheShop();
    ASSERT_FALSE(HasFatalFailure());
    long opening = Cents(Data().Cash);
    std::map<int, Holdings> settledWith;  // by the staff at work at the day's start
    int compared = 0;                     // days held against a settled day
    int dayNumber = 1;
    int grewOn = 0;
    std::size_t peakRoutines = 0, peakTweens = 0;
    for (int day = 1; day <= days; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        _spentCents = _claimedCents = _soldCents = _taxCents = 0;
        _cash = _card = _soldToday = _repriced = _restocks = _outOfReach = 0;
        _bonusCents = 0;
        _bonusFrom = Books::Of(Data()).soldCents;
        _bonus = Game::Level::Entity::CheckoutModel::BonusOf(Hub().StoreStatData->BonusIncomePercent);
        _bought.clear();
        // What still runs three seconds on is held; a popup's slide or a banner's fade at the very start is not.
        const Holdings start = Count().Least(Settle());
        const double dayBegan = engine::Engine::Current()->GetTime().unscaledTime;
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
            Hire();  // staff come and go: the days are compared by the staff at work
            OpenTheSign();
        }
        ServeUntilClosing();
        if (HasFatalFailure()) break;
        ClaimQuests();
        // A hire runs for its term, which may outlast a short day; one whose term is over walks out.
        for (int i = 0; i < 60 && Hub().CashierController && Hub().CashierController->IsNeedToRemove; ++i)
            Play("wait 1");
        EXPECT_FALSE(Hub().CashierController && Hub().CashierController->IsNeedToRemove)
            << "the cashier whose hire ran out went home";
        EndTheDay();
        if (HasFatalFailure()) break;
        ++dayNumber;

        // A style worn with an income bonus adds its share to each checkout, rounded up to the cent.
        const long bonusCents = BonusCents(_soldCents);
        const long closing = Cents(Data().Cash);
        const long expected = opening + _soldCents + _claimedCents - _spentCents - _taxCents + bonusCents;
        const long roundedUp = bonusCents > 0 ? _checkouts : 0;
        EXPECT_TRUE(closing >= expected - 2 && closing <= expected + roundedUp + 2)
            << "cash: closing " << closing << " opening " << opening << " sold " << _soldCents << " bonus "
            << bonusCents << " (+ up to " << roundedUp << ") claimed " << _claimedCents << " spent " << _spentCents
            << " tax " << _taxCents;
        Play("wait 1");
        EXPECT_NEAR(Cents(SavedData(DataDir()).Cash), Cents(Data().Cash), 1) << "the save holds the closing cash";
        std::printf(
            "day %2d  level %2d (%4d exp)  cash %9.2f  profit %8.2f  served %2d cash %2d card  sold %3d ($%.2f)  tax "
            "$%.2f  "
            "repriced %d  restocked %d  out of reach %d  empties lying %d  bought: %s  | %s  (busiest: routines %zu "
            "tweens %zu)%s\n",
            day, Data().Level, Data().Experience, double(Data().Cash), double(closing - opening) / 100, _cash, _card,
            _soldToday, double(_soldCents) / 100, double(_taxCents) / 100, _repriced, _restocks, _outOfReach, Empties(),
            _bought.empty() ? "-" : _bought.c_str(), start.Text().c_str(), _peak.routines, _peak.tweens,
            day % restartEvery == 0 && day < days ? "  (restart)" : "");
        std::printf("        played %.1f game minutes; wall %.0f s since the start\n",
                    (engine::Engine::Current()->GetTime().unscaledTime - dayBegan) / 60,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        peakRoutines = std::max(peakRoutines, _peak.routines);
        peakTweens = std::max(peakTweens, _peak.tweens);
        _peak = {};
        std::fflush(stdout);

        // Once settled, a day's start holds no more than the settled days did, give or take the stock on the racks.
        // A store that grew holds more: the watch starts again from the day after.
        // A day just after a restart starts with the pools and panels not yet warmed again: no measure to keep.
        const bool afterRestart = day > 1 && (day - 1) % restartEvery == 0;
        // Staff at work at the day's start bring their own listeners: days are compared with days of the same staff.
        if (grewOn == day || day < kSettledFrom) {
            settledWith.clear();
        } else if (!settledWith.count(start.staff)) {
            if (!afterRestart) settledWith[start.staff] = start;
        } else {
            const Holdings& settled = settledWith.at(start.staff);
            ++compared;
            const std::size_t moreBoxes = start.boxes > settled.boxes ? start.boxes - settled.boxes : 0;
            EXPECT_LE(start.tickListeners, settled.tickListeners + moreBoxes + 2) << start.Text();
            EXPECT_LE(start.secondListeners, settled.secondListeners + 2) << start.Text();
            EXPECT_LE(start.routines, settled.routines + 3) << start.Text();
            EXPECT_LE(start.tweens, settled.tweens + 3) << start.Text();
            EXPECT_LE(start.nodes, settled.nodes + settled.nodes / 20) << start.Text();
            // The allocator keeps some of what was freed: a tenth over the settled day, no steady climb.
            EXPECT_LE(start.residentMb, settled.residentMb + settled.residentMb / 10 + 16) << start.Text();
        }
        if (day % restartEvery == 0 && day < days) {
            Restart();
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    std::printf("%d days held against a settled day\n", compared);
    // The watch above means something only if the counts move: a busy store runs routines and tweens.
    EXPECT_GT(peakRoutines, 0u) << "no routine ever counted";
    EXPECT_GT(peakTweens, 0u) << "no tween ever counted";
}

}  // namespace
}  // namespace journeys
