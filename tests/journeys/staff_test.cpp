// A hired cashier in the real game, played by touches: the player hires him from the shop's hiring list for a
// ticket, he comes in through the staff door and serves a busy store while the player stands by, and the books
// balance to the cent, in the game and in the save. The player takes the desk from him, and his hire ends, at each
// phase of a checkout: the sale is finished once, the desk stays the player's to use, and he walks out through
// the staff door.
#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "characters/cashier/cashier_states.h"
#include "characters/employee/employee_controller.h"
#include "characters/employee/employee_module.h"
#include "characters/unit/unit_states.h"
#include "checkout_journey.h"
#include "engine/ui/ui_system.h"
#include "foundation/core/utilities/game_stattics.h"
#include "foundation/domain/save_file.h"
#include "progression/stats/store_stat_data.h"
#include "store_books.h"
#include "world/checkout/checkout_states.h"

namespace journeys {
namespace {

using Game::Level::Unit::CashierInCheckoutDeskState;
using Game::Level::Unit::CashierWaittingState;
using Game::Level::Unit::EmployeeController;

class StaffJourney : public CheckoutJourney {
protected:
    static constexpr const char* kStaffSettings =
        R"({"RemoteEmployeeConfig": {"CashierAdsInterval": 10, "CashierAdsShowTime": 20,
                "CashierWorkingDuration": {0}, "CashierWalkSpeed": 1.5, "CashierPaymentDuration": 3,
                "RestockerAdsInterval": 10, "RestockerAdsShowTime": 20, "RestockerWorkingDuration": 600,
                "RestockerWalkSpeed": 1.5},
            "RemoteInGameConfig": {"DayInRealTime": 20}})";

    virtual int HireSeconds() const { return 1200; }

    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::string settings = kStaffSettings;
        settings.replace(settings.find("{0}"), 3, std::to_string(HireSeconds()));
        std::ofstream(dir / "remote-config.json") << settings;
        // The cashier's level, with a ticket to hire him and a well-stocked store.
        Game::Domain::GameData data = OpenStoreData();
        data.Level = 6;
        data.Ticket = 3;
        const auto apples = std::pair(ProductType::Apple, 8);
        AddShelf(data, FurnitureType::Vegetables_Rack, "(4.25, 0.00, 5.20)", kStraight,
                 {apples, apples, apples, apples});
        AddShelf(data, FurnitureType::Vegetables_Rack, "(2.25, 0.00, 8.20)", kStraight,
                 {apples, apples, apples, apples});
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    std::shared_ptr<EmployeeController> Cashier() { return Hub().CashierController; }
    template <class S>
    bool CashierIs() {
        auto cashier = Cashier();
        return cashier && dynamic_cast<S*>(cashier->CurrentState());
    }
    template <class S>
    bool DeskIs() {
        return dynamic_cast<S*>(Desk().CurrentState()) != nullptr;
    }
    // Runs the game (in steps of `step` seconds) until `done`, at most `seconds`.
    template <class F>
    bool WaitFor(F done, double seconds, double step = 0.1) {
        for (double waited = 0; waited < seconds && !done(); waited += step) Play(fmt::format("wait {}", step));
        return done();
    }

    // The cashier's row offers a hire once his role unlocks; a ticket pays for it.
    // With `byBoard`, the player walks up to the hiring board in the store and taps it, which opens the list.
    void HireCashier(bool byBoard = false) {
        ASSERT_TRUE(WaitFor([] { return Game::Core::GameStattics::CashierBannerIsShowing(); }, 15))
            << "the hiring board is offered";
        if (byBoard) {
            auto* staff = World().FindObjectOfType<Game::Level::Modules::EmployeeModuleView>();
            ASSERT_TRUE(staff && staff->CashierAdsBoardItemView());
            const engine::Vec3 board = CentreOf(staff->CashierAdsBoardItemView()->GetNode());
            // Walking up to it, he faces it.
            WalkTo({board.x, 0, board.z - 1.8f});
            Shot("staff-hiring-board.png");
            TapCrosshair();
            ASSERT_TRUE(Shows("Serves the checkout desk while you stock the shelves.")) << "the hiring list opened";
        } else {
            Play("tap \"Shop\"\nwait 1\ntap \"TabManager\"\nwait 0.8\ntap \"TagHiring\"\nwait 1");
        }
        Shot("staff-hiring-list.png");
        const int tickets = Data().Ticket;
        Play("tap \"1 TICKET?\"");
        EXPECT_EQ(Data().Ticket, tickets - 1);
        ASSERT_TRUE(Cashier()) << "the hire brought a cashier";
        if (auto* staff = World().FindObjectOfType<Game::Level::Modules::EmployeeModuleView>()) {
            EXPECT_LT(glm::length(Cashier()->View()->GetNode().Position() - staff->EmployeeSpawmPoint()->Position()),
                      1.f)
                << "in through the staff door";
        }
        Play("wait 1");
        EXPECT_TRUE(Shows("Your cashier will arrive shortly!"));
        Shot("staff-cashier-arrives.png");
        ASSERT_TRUE(WaitFor([&] { return CashierIs<CashierInCheckoutDeskState>(); }, 40, 0.5))
            << "he walked from the staff door to the desk";
    }
    // The hiring list, back in the shop, shows him at work and asks for nothing more.
    void ExpectHiringRowWorking() {
        Play("tap \"Shop\"\nwait 1\ntap \"TabManager\"\nwait 0.8\ntap \"TagHiring\"\nwait 1");
        Shot("staff-hiring-working.png");
        EXPECT_NE(World().GetSystem<engine::UiSystem>()->FindWidget("1 TICKET?").visibility,
                  engine::WidgetVisibility::Visible);
        EXPECT_NE(World().GetSystem<engine::UiSystem>()->FindWidget("Hire free").visibility,
                  engine::WidgetVisibility::Visible);
        EXPECT_TRUE(Shows("Staff is working"));
        Play("tap \"BtnClose\"\nwait 1");
    }

    Game::Domain::GameData Saved() { return SavedData(DataDir()); }

    // Stands facing the desk from the shop floor, ready to tap it.
    void StandByTheDesk() {
        engine::Node& desk = Desk().View()->CenterPoint();
        GoUpTo(CentreOf(desk));
        Aim(CentreOf(desk));
    }
    // From wherever the checkout stands, serves it to its end.
    void FinishTheSale() {
        if (Desk().GetCheckoutPhase() == CheckoutPhase::None) {
            ASSERT_TRUE(WaitForCustomerAtDesk(90));
        }
        if (Desk().GetCheckoutPhase() == CheckoutPhase::CheckoutProduct) ScanAll();
        if (HasFatalFailure()) return;
        if (Figures().CheckoutType == CheckoutType::None) TakePayment();
        if (HasFatalFailure()) return;
        FinishPayment();
    }
};

TEST_F(StaffJourney, WithAHiredCashierABusyStoreRunsWhileThePlayerStandsByAndTheBooksBalanceToTheCent) {
    ASSERT_EQ(int(Hub().StoreStatData->BonusIncomePercent) % 100, 0) << "no bonus: a sale is its products' prices";
    HireCashier();
    if (HasFatalFailure()) return;
    // The player stands back in the shop, watching the desk.
    WalkTo({7.4f, 0, 8.6f});
    const engine::Vec3 cashierAt = Cashier()->View()->GetNode().Position();
    Aim(cashierAt + engine::Vec3(-0.4f, 1.0f, 0));
    const Books start = Books::Of(Data());
    const Books savedStart = Books::Of(Saved());
    bool shot = false;
    for (int minute = 0; minute < 6; ++minute) {
        for (int i = 0; i < 6; ++i) {
            Play("wait 10");
            if (!shot && Desk().GetCheckoutPhase() == CheckoutPhase::CheckoutProduct) {
                Shot("staff-cashier-scanning.png");
                shot = true;
            }
            // Each sale's money and its record reach the save together.
            const Books saved = Books::Of(Saved());
            EXPECT_EQ(saved.cents - savedStart.cents, saved.soldCents - savedStart.soldCents) << minute;
            EXPECT_EQ(saved.clients - savedStart.clients, saved.served - savedStart.served) << minute;
        }
    }
    const Books end = Books::Of(Data());
    EXPECT_GE(end.served - start.served, 12) << "the cashier kept the line moving";
    EXPECT_EQ(end.cents - start.cents, end.soldCents - start.soldCents);
    EXPECT_EQ(end.clients - start.clients, end.served - start.served);
    EXPECT_FALSE(AtDesk()) << "the player never served";
    EXPECT_TRUE(Cashier());
    QuitGame();
    const Books saved = Books::Of(Saved());
    EXPECT_EQ(saved.cents, end.cents);
    EXPECT_EQ(saved.served, end.served);
    EXPECT_EQ(saved.soldCents, end.soldCents);
}

// The moments of a checkout at which the cashier may be interrupted.
enum class Moment { NoCustomer, Scanning, PaymentShown, PaymentTaken };
struct Interruption {
    const char* name;
    Moment moment;
};
const Interruption kMoments[] = {{"NoCustomer", Moment::NoCustomer},
                                 {"Scanning", Moment::Scanning},
                                 {"PaymentShown", Moment::PaymentShown},
                                 {"PaymentTaken", Moment::PaymentTaken}};

class StaffAtEachPhase : public StaffJourney, public ::testing::WithParamInterface<Interruption> {
protected:
    bool Reached(Moment moment) {
        const CheckoutPhase phase = Desk().GetCheckoutPhase();
        switch (moment) {
            case Moment::NoCustomer:
                return phase == CheckoutPhase::None && CashierIs<CashierInCheckoutDeskState>();
            case Moment::Scanning:
                return phase == CheckoutPhase::CheckoutProduct && !Desk().CheckedoutSlots().IsEmptyProduct();
            case Moment::PaymentShown:
                return phase == CheckoutPhase::Payment && Figures().CheckoutType == CheckoutType::None;
            case Moment::PaymentTaken:
                return phase == CheckoutPhase::Payment && Figures().CheckoutType != CheckoutType::None;
        }
        return false;
    }
    // Waits until the cashier's checkout reaches the moment; a checkout that began earlier may pass first.
    void WaitForMoment(Moment moment) {
        ASSERT_TRUE(WaitFor([&] { return Reached(moment); }, 120, 1.0 / 60)) << GetParam().name;
    }
};

TEST_P(StaffAtEachPhase, ThePlayerTakesTheDeskFromTheCashierAndTheSaleIsFinishedOnce) {
    HireCashier();
    if (HasFatalFailure()) return;
    StandByTheDesk();
    WaitForMoment(GetParam().moment);
    if (HasFatalFailure()) return;
    const Books before = Books::Of(Data());
    TapCrosshair();
    ASSERT_TRUE(AtDesk()) << "the desk took the player";
    EXPECT_TRUE(DeskIs<Game::Level::Entity::CheckoutHasPlayerState>());
    EXPECT_TRUE(CashierIs<CashierWaittingState>()) << "he stepped aside";
    Shot(fmt::format("staff-player-takes-desk-{}.png", GetParam().name));
    FinishTheSale();
    if (HasFatalFailure()) return;
    const Books after = Books::Of(Data());
    EXPECT_EQ(after.served, before.served + 1);
    EXPECT_EQ(after.clients, before.clients + 1);
    EXPECT_EQ(after.cents - before.cents, after.soldCents - before.soldCents) << "booked once, at its price";
    Play("wait 8");
    EXPECT_EQ(Books::Of(Data()).served, after.served) << "nobody finishes it again";
    EXPECT_EQ(Books::Of(Data()).cents, after.cents);

    // The player leaves: the cashier walks back and serves again.
    LeaveDesk();
    EXPECT_TRUE(WaitFor([&] { return CashierIs<CashierInCheckoutDeskState>(); }, 20, 0.5));
    EXPECT_TRUE(DeskIs<Game::Level::Entity::CheckoutHasCashierState>());
    ASSERT_TRUE(WaitFor([&] { return Books::Of(Data()).served > after.served; }, 120, 1));
    const Books later = Books::Of(Data());
    EXPECT_EQ(later.cents - after.cents, later.soldCents - after.soldCents);
}

TEST_P(StaffAtEachPhase, TheHireEndsTheCashierWalksOutAndThePlayerFinishesTheSaleOnce) {
    HireCashier();
    if (HasFatalFailure()) return;
    StandByTheDesk();
    WaitForMoment(GetParam().moment);
    if (HasFatalFailure()) return;
    const Books before = Books::Of(Data());
    const CheckoutPhase phase = Desk().GetCheckoutPhase();
    std::weak_ptr<EmployeeController> cashier = Cashier();
    engine::Node* body = &Cashier()->View()->GetNode();
    Cashier()->EndHire();  // as when his time runs out
    EXPECT_TRUE(DeskIs<Game::Level::Entity::CheckoutIdleState>()) << "the desk is left for the player";
    EXPECT_EQ(Desk().GetCheckoutPhase(), phase) << "the checkout waits as it stands";
    ASSERT_TRUE(WaitFor([&] { return !Cashier(); }, 40, 0.5)) << "he walked out";
    EXPECT_TRUE(cashier.expired()) << "nothing holds on to him";
    auto* staff = World().FindObjectOfType<Game::Level::Modules::EmployeeModuleView>();
    ASSERT_NE(staff, nullptr);
    engine::Node* door = staff->EmployeeRemovePoint();
    EXPECT_LT(glm::length(body->Position() - door->Position()), 1.5f) << "through the staff door";
    Play("wait 1.2");
    EXPECT_FALSE(body->ActiveSelf()) << "back in the pool";
    EXPECT_EQ(Books::Of(Data()).served, before.served);
    EXPECT_EQ(Books::Of(Data()).cents, before.cents);

    TapCrosshair();
    ASSERT_TRUE(AtDesk()) << "the desk took the player";
    FinishTheSale();
    if (HasFatalFailure()) return;
    const Books after = Books::Of(Data());
    EXPECT_EQ(after.served, before.served + 1);
    EXPECT_EQ(after.clients, before.clients + 1);
    EXPECT_EQ(after.cents - before.cents, after.soldCents - before.soldCents) << "booked once, at its price";
    const Books saved = Books::Of(Saved());
    EXPECT_EQ(saved.cents, after.cents) << "and saved with its record";
    EXPECT_EQ(saved.served, after.served);
}

INSTANTIATE_TEST_SUITE_P(Moments, StaffAtEachPhase, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

// A short hire: the countdown on the screen runs down and the cashier leaves by himself.
class ShortHire : public StaffJourney {
protected:
    int HireSeconds() const override { return 40; }
};

TEST_F(ShortHire, TheHireRunsOutOnItsOwnAndTheDeskIsThePlayersAgain) {
    HireCashier(true);
    if (HasFatalFailure()) return;
    ExpectHiringRowWorking();
    auto countdown = [&] {
        return World().GetSystem<engine::UiSystem>()->FindWidget("CashierCountDown").visibility ==
               engine::WidgetVisibility::Visible;
    };
    EXPECT_TRUE(countdown()) << "the hire's countdown shows";
    ASSERT_TRUE(WaitFor([&] { return !Cashier(); }, 80, 0.5)) << "the hire ended and he walked out";
    EXPECT_FALSE(countdown());
    EXPECT_FALSE(DeskIs<Game::Level::Entity::CheckoutHasCashierState>());
    EXPECT_FALSE(Desk().ItemController()->Model().IsLocked);
    // The board counts a full interval again, then offers another hire.
    EXPECT_FALSE(Game::Core::GameStattics::CashierBannerIsShowing());
    EXPECT_TRUE(WaitFor([] { return Game::Core::GameStattics::CashierBannerIsShowing(); }, 15));
    GoToDesk();
}

}  // namespace
}  // namespace journeys
