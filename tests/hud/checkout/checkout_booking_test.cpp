// The checkout screen over the real desk: a customer queues, hands over its basket and pays; the player counts
// change or types the card amount on real buttons, and the sale is booked exactly once (cash, experience, the
// day's record, quest progress, the day's takings), whichever way the game is played: short change, too much
// change, a wrong card amount, a second OK, a second payment, the desk left mid-payment and taken again.
#include <gtest/gtest.h>

#include <string>

#include "characters/customer/customer_module.h"
#include "characters/unit/unit_states.h"
#include "foundation/config/tutorial_config.h"
#include "hud/base/game_view.h"
#include "hud/checkout/checkout_hud_mediator.h"
#include "hud/checkout/payment_fixture.h"
#include "hud/indicator/notification_controller.h"
#include "progression/quest/quest_tracking.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "world/checkout/change_cash_coin_manager.h"
#include "world/checkout/checkout_fixture.h"

namespace Game::UI::Hud {
namespace {

using Domain::Money;
using Level::Entity::CheckoutPhase;
using Quest::KeyQuestTracking;
using Quest::QuestStageData;

// What one checkout has booked so far, read off the save, the tracking layer and the hub's events.
struct Takings {
    float cash = 0;
    int experience = 0;
    int customers = 0;  // the day's finished checkouts
    int productsSold = 0;
    double dailyCheckouts = 0, playerCheckouts = 0, earned = 0;
    float moneyEarn = 0;  // the day's stored takings counter
};

struct CheckoutBookingTest : Level::Entity::CheckoutFixture, PaymentPanels {
    CheckoutBookingTest() {
        root->InstallByType<Level::Modules::CustomerModule>(std::make_shared<Level::Modules::CustomerModule>(nullptr));
        BuildChangeTray();
        BuildScreen();
        quests = &scene.CreateNode("Quests").AddComponent<Quest::QuestTracking>();
        quests->LoadGameModel(hub->Model);
        // A player past the tutorial: customers choose cash or card by the configured chance.
        tutorial = std::make_shared<Level::Modules::TutSystemModule>(nullptr);
        root->Get<Injection::Injector>().Inject(*tutorial);
        root->InstallByType<Level::Modules::TutSystemModule>(tutorial);
        auto& steps = hub->Model->GameData().TuTFinishs.emplace();
        for (const auto& [key, step] : tutorialConfig->GetTuTDataDict()) steps.push_back(key);
        hub->AddExperienceEvent.Add(this, &CheckoutBookingTest::OnExperience);
        Frame();
    }
    ~CheckoutBookingTest() override { hub->AddExperienceEvent.Remove(this, &CheckoutBookingTest::OnExperience); }

    // The change tray: one template per denomination, pooled by the desk's manager.
    void BuildChangeTray() {
        engine::Node& tray = scene.CreateNode("ChangeTray");
        tray.SetActive(false);
        coins = &tray.AddComponent<Level::Entity::ChangeCashCoinManager>();
        coins->ContainerParent = &tray;
        coins->PositionStart = &tray.AddChild("Start");
        coins->PositionEnd = &tray.AddChild("End");
        for (int type = 0; type < Level::Entity::kObjectChangeTypeCount; ++type) {
            engine::Node& piece = tray.AddChild("Piece");
            piece.AddComponent<Level::Entity::ItemObjChange>();
            piece.SetActive(false);
            coins->templates[std::size_t(type)] = &piece;
        }
        tray.SetActive(true);
        view->_changeCashCoinManager = coins;
    }

    // The checkout screen in the game view, as the content lays it out (without the looks).
    void BuildScreen() {
        engine::Node& screens = scene.CreateNode("Screens");
        screens.SetActive(false);
        auto& gameView = screens.AddComponent<GameView>();
        engine::Node& hud = Ui(screens, "CheckoutHud");
        hudView = &hud.AddComponent<CheckoutHudView>();
        hudView->_buttonLeave = Key(hud, "Leave");
        cash = &BuildDrawer(hud);
        credit = &BuildTerminal(hud);
        gameView.Huds.push_back(hudView);
        root->Install(std::make_shared<Injection::Injector>(root), tutorialConfig);
        root->InstallByType<GameView>(gameView);
        root->InstallByType<NotificationController>(screens.AddComponent<NotificationController>());
        Injection::Injector(root).Inject(*hudManager);
        screens.SetActive(true);
    }

    // A shopper with these products in its basket, standing at the head of the line.
    std::shared_ptr<Level::Unit::CustomerController> Queue(std::initializer_list<float> prices) {
        engine::Node& body = scene.CreateNode("Customer");
        auto& shopper = body.AddComponent<Level::Unit::CustomerView>();
        shopper._basket = &body.AddChild("Basket");
        shopper._itemCashView = &body.AddChild("Cash").AddComponent<Level::Entity::ItemView>();
        shopper._itemCardView = &body.AddChild("Card").AddComponent<Level::Entity::ItemView>();
        engine::Node& bubble = body.AddChild("Bubble");
        shopper._messageDecline = &bubble;
        shopper._txtContent = &bubble.AddComponent<engine::Label>();
        Frame();
        auto customer = Level::Unit::CustomerController::Create(shopper, 1, *root);
        customers.push_back(customer);
        for (const auto& product : Basket(prices)) customer->TakeProductFromShelfRack(product);
        desk->LineController->PlaceUnitMap()[0].second = customer;
        customer->SwitchToState(std::make_shared<Level::Unit::UnitIdleState>());
        return customer;
    }

    // The player taps the desk and stands behind it; the player's desk state reopens a payment already taken.
    void TakeDesk() {
        desk->ItemController()->ManualTouchItem();
        desk->ShowCheckoutMiniGameIfneeded();
    }
    std::shared_ptr<CheckoutHudMediator> Screen() const { return hudManager->GetHUD<CheckoutHudMediator>(); }

    // Serves the head of the line up to its payment: called, basket on the desk, every product scanned, and the
    // customer's cash or card taken.
    void ServeToPayment(Level::Unit::CustomerController& customer, bool payCash) {
        gameConfig->ChanceToPaymentByCash = payCash ? 1.f : -1.f;
        Frame(3);  // called from the line, then it lays its basket on the desk
        ASSERT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::CheckoutProduct);
        ScanAll();
        ASSERT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::Payment);
        (payCash ? customer.ItemCashController() : customer.ItemCardController()).ManualTouchItem();
        ASSERT_TRUE(desk->IsPaymentTaken());
    }

    // The presses that count `cents` out of the drawer, largest first.
    static std::string PressesFor(int cents) {
        std::string presses;
        for (auto [value, press] : {std::pair{5000, "50"}, std::pair{2000, "20"}, std::pair{1000, "10"},
                                    std::pair{500, "5"}, std::pair{100, "1"}, std::pair{50, "50c"},
                                    std::pair{25, "25c"}, std::pair{10, "10c"}, std::pair{5, "5c"}, std::pair{1, "1c"}})
            for (; cents >= value; cents -= value) presses += std::string(press) + " ";
        return presses;
    }

    Takings Booked() const {
        const auto& daily = hub->Model->GameData().DailyModel;
        auto quest = [this](KeyQuestTracking key, QuestStageData stage) {
            return quests->GetInfoKeyQuest(key, stage).Value;
        };
        Takings t;
        t.cash = hub->Model->GameData().Cash;
        t.experience = experienceGained;
        t.customers = daily ? daily->CustomersCheckoutFinishedCount : 0;
        t.productsSold = daily && daily->ProductCheckoutModel ? int(daily->ProductCheckoutModel->size()) : 0;
        t.dailyCheckouts = quest(KeyQuestTracking::Daily_CheckOut, QuestStageData::Daily);
        t.playerCheckouts = quest(KeyQuestTracking::Unique_PlayerCheckOut, QuestStageData::Discovery);
        t.earned = quest(KeyQuestTracking::Daily_EarnMoney, QuestStageData::Daily);
        t.moneyEarn = Analytics::AnalyticsManager::MoneyEarn();
        return t;
    }
    // What booking one sale of `products` that kept `kept` dollars and earned `experience` adds to `before`.
    static Takings Plus(Takings before, float kept, int experience, int products) {
        before.cash += kept;
        before.experience += experience;
        before.customers += 1;
        before.productsSold += products;
        before.dailyCheckouts += 1;
        before.playerCheckouts += 1;
        before.earned += kept;
        before.moneyEarn += kept;
        return before;
    }
    static void ExpectNear(const Takings& actual, const Takings& expected) {
        // Half a cent: the save keeps dollars as floats.
        EXPECT_NEAR(actual.cash, expected.cash, 5e-3f);
        EXPECT_EQ(actual.experience, expected.experience);
        EXPECT_EQ(actual.customers, expected.customers);
        EXPECT_EQ(actual.productsSold, expected.productsSold);
        EXPECT_EQ(actual.dailyCheckouts, expected.dailyCheckouts);
        EXPECT_EQ(actual.playerCheckouts, expected.playerCheckouts);
        EXPECT_NEAR(actual.earned, expected.earned, 5e-3);
        EXPECT_NEAR(actual.moneyEarn, expected.moneyEarn, 5e-3f);
    }

    int PiecesOnTray() const {
        int shown = 0;
        for (int type = 0; type < Level::Entity::kObjectChangeTypeCount; ++type)
            for (const auto& piece : coins->PoolOf(Level::Entity::ObjectChangeType(type)))
                shown += piece && piece->GetNode().ActiveSelf();
        return shown;
    }
    bool LeaveShown() const { return hudView->ButtonLeave()->GetNode().ActiveSelf(); }
    void OnExperience(int amount) { experienceGained += amount; }

    std::shared_ptr<Config::TutSystemConfig> tutorialConfig = Config::TutSystemConfig::Load();
    std::shared_ptr<Level::Modules::TutSystemModule> tutorial;
    Level::Entity::ChangeCashCoinManager* coins = nullptr;
    CheckoutHudView* hudView = nullptr;
    Quest::QuestTracking* quests = nullptr;
    int experienceGained = 0;
};

// A note of this many dollars for every cash customer.
void HandsOver(Config::CashReceivedConfig& config, int dollars) {
    config.ReceivedConfig = {};
    config.ReceivedConfig.CountRatioEven = 1;
    config.ReceivedConfig.lstDataEven = {dollars};
}

TEST_F(CheckoutBookingTest, CashChangeBooksWhatTheStoreKeepsOnceAndRefusesShortOrExcessChange) {
    const int cashExp = experience->GetExpSuccessPaymentCash();
    const struct {
        float percent;  // the store's income percent
        std::initializer_list<float> prices;
        const char* change;   // due, on the drawer
        const char* presses;  // the player's count and OK
        const char* message;  // shown when refused
        float kept;           // booked when accepted
    } cases[] = {
        // $20 for a $12.34 bill: exact change keeps the bill.
        {100, {7.00f, 5.34f}, "7.66", "5 1 1 50c 10c 5c 1c K", "", 12.34f},
        // A 15 % bonus on $10.01 makes $11.52 (150.15 cents rounded up).
        {115, {10.01f}, "8.48", "5 1 1 1 25c 10c 10c 1c 1c 1c K", "", 11.52f},
        // Too much change comes off the takings.
        {100, {7.00f, 5.34f}, "7.66", "10 K", "", 10.00f},
        {100, {7.00f, 5.34f}, "7.66", "20 K", "", 0.00f},
        // Refused: short by a cent, or more than the customer handed over.
        {100, {7.00f, 5.34f}, "7.66", "5 1 1 50c 10c 5c K", "Change is not enough!", 0},
        {100, {7.00f, 5.34f}, "7.66", "20 1c K", "The Change is much too high!", 0},
    };
    HandsOver(*cashReceived, 20);
    TakeDesk();
    ASSERT_TRUE(Screen());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        hub->StoreStatData->BonusIncomePercent = c.percent;
        auto customer = Queue(c.prices);
        ServeToPayment(*customer, true);
        EXPECT_TRUE(cash->IsActive) << "the drawer opens once the note is taken";
        EXPECT_FALSE(LeaveShown()) << "no leaving mid-payment";
        EXPECT_EQ(cash->ChangeCurrent().GetInfoMoneyShow(), c.change);
        EXPECT_EQ(cash->Received().GetInfoMoneyShow(), "20.00");
        const Takings before = Booked();

        Count(c.presses);
        if (*c.message) {
            EXPECT_EQ(DrawerMessage(), c.message);
            ExpectNear(Booked(), before);
            EXPECT_TRUE(desk->IsPaymentTaken()) << "the checkout waits for a count that fits";
            EXPECT_TRUE(cash->IsActive);
            EXPECT_EQ(Money::ConvertToMoneyStr(Figures().CurrentGive), cash->Giving().GetInfoMoneyShow())
                << "the monitor shows the count";
            EXPECT_GT(PiecesOnTray(), 0);
            Count("R");
            EXPECT_EQ(PiecesOnTray(), 0) << "a reset clears the tray";
            EXPECT_EQ(Figures().CurrentGive, 0.f);
            Count(std::string(PressesFor(Money::ConvertToMoney(c.change).GetCentFromMoney())) + "K");
            ExpectNear(Booked(), Plus(before, 12.34f, cashExp, int(c.prices.size())));
        } else {
            ExpectNear(Booked(), Plus(before, c.kept, cashExp, int(c.prices.size())));
        }
        EXPECT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::None);
        EXPECT_EQ(Figures().TotalPrice, 0.f) << "the monitor is back on its idle page";
        EXPECT_TRUE(customer->IsCheckoutFinished) << "the customer walks out";
        EXPECT_FALSE(cash->IsActive);
        EXPECT_EQ(PiecesOnTray(), 0) << "accepted change leaves the tray";
        EXPECT_TRUE(LeaveShown());
        EXPECT_EQ(DrawerMessage(), "");

        // Nothing more books the finished sale: another OK, the game reopened, the note taken again.
        const Takings after = Booked();
        Count("K");
        desk->ShowCheckoutMiniGameIfneeded();
        customer->ItemCashController().ManualTouchItem();
        Screen()->CheckoutCashCallBack(CashContainer::StageResult::SUCCESS, "12.34");
        ExpectNear(Booked(), after);
        EXPECT_FALSE(cash->IsActive);
        desk->LineController->PlaceUnitMap()[0].second = nullptr;
    }
}

TEST_F(CheckoutBookingTest, EachNoteOrCoinHandedOutLandsOnTheDeskTray) {
    HandsOver(*cashReceived, 50);
    TakeDesk();
    ServeToPayment(*Queue({12.34f}), true);
    EXPECT_EQ(PiecesOnTray(), 0) << "the drawer opens on an empty tray";
    Count("20 10 5 1 1 1 50c 10c 5c 1c");
    EXPECT_EQ(PiecesOnTray(), 10);
    using Level::Entity::ObjectChangeType;
    auto inUse = [this](ObjectChangeType type) {
        int n = 0;
        for (const auto& piece : coins->PoolOf(type)) n += piece->GetNode().ActiveSelf();
        return n;
    };
    EXPECT_EQ(inUse(ObjectChangeType::Dollar1), 3) << "the pool grows past its one copy";
    EXPECT_EQ(inUse(ObjectChangeType::Dollar20), 1);
    EXPECT_EQ(inUse(ObjectChangeType::Cent1), 1);
    Count("50 50");  // $88.66, then refused past $100: nothing more lands
    EXPECT_EQ(DrawerMessage(), "You cannot give more than $100!");
    EXPECT_EQ(PiecesOnTray(), 11);
    Count("R");
    EXPECT_EQ(PiecesOnTray(), 0);
    Count("20 10 5 1 1 50c 10c 5c 1c");
    EXPECT_EQ(PiecesOnTray(), 9);
    Count("K");
    EXPECT_EQ(PiecesOnTray(), 0) << "accepted: the tray is cleared";
    EXPECT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::None);
}

TEST_F(CheckoutBookingTest, EveryCashCustomerCanBeGivenItsChangeFromTheDrawer) {
    // Notes up to $500, handed over "evenly": a big note for a small bill would ask more than the drawer gives.
    cashReceived->ReceivedConfig = {};
    cashReceived->ReceivedConfig.CountRatioEven = 1;
    cashReceived->ReceivedConfig.lstDataEven = {5, 10, 20, 50, 100, 200, 500};
    engine::Engine::Current()->GetRandom().Seed(11);
    hub->StoreStatData->BonusIncomePercent = 100;
    TakeDesk();
    const int cashExp = experience->GetExpSuccessPaymentCash();
    for (float price : {0.35f, 5.16f, 99.99f, 150.37f, 499.01f, 612.50f}) {
        for (int draw = 0; draw < 6; ++draw) {
            SCOPED_TRACE(testing::Message() << price << " draw " << draw);
            auto customer = Queue({price});
            ServeToPayment(*customer, true);
            const int change = cash->ChangeCurrent().GetCentFromMoney();
            EXPECT_LE(change, CashContainer::kGiveLimitCents);
            EXPECT_GE(cash->Received().GetCentFromMoney(), Money::ConvertToMoney(price).GetCentFromMoney());
            const Takings before = Booked();
            Count(PressesFor(change) + "K");
            EXPECT_EQ(DrawerMessage(), "");
            ExpectNear(Booked(), Plus(before, price, cashExp, 1));
            desk->LineController->PlaceUnitMap()[0].second = nullptr;
        }
    }
}

TEST_F(CheckoutBookingTest, ACardPaymentBooksTheBillOnceTheRightAmountIsTyped) {
    hub->StoreStatData->BonusIncomePercent = 115;
    TakeDesk();
    auto customer = Queue({1.99f, 2.49f});
    ServeToPayment(*customer, false);
    EXPECT_TRUE(credit->IsActive);
    EXPECT_FALSE(cash->IsActive);
    EXPECT_FALSE(LeaveShown());
    const Takings before = Booked();

    Type("5.15K");
    EXPECT_EQ(TerminalMessage(), "Wrong payment value!");
    Type("CK");
    EXPECT_EQ(TerminalMessage(), "Wrong payment value!") << "nothing typed is $0.00, not the bill";
    ExpectNear(Booked(), before);
    EXPECT_TRUE(desk->IsPaymentTaken());

    // A second hand-over while the terminal is open changes nothing: the bonus is added once.
    customer->ItemCardController().ManualTouchItem();
    desk->AddPayment(Level::Entity::CheckoutType::Card);
    EXPECT_EQ(Money::ConvertToMoneyStr(Figures().TotalPrice), "5.16");

    Type("5.16K");
    ExpectNear(Booked(), Plus(before, 5.16f, experience->GetExpSuccessPaymentCredit(), 2));
    EXPECT_FALSE(credit->IsActive);
    EXPECT_EQ(desk->GetCheckoutPhase(), CheckoutPhase::None);
    EXPECT_TRUE(customer->IsCheckoutFinished);
    EXPECT_TRUE(LeaveShown());

    const Takings after = Booked();
    Type("K");
    Screen()->CheckoutCreditCallBack(CreditContainer::StageResult::SUCCESS, "5.16");
    desk->AddPayment(Level::Entity::CheckoutType::Card);
    desk->ShowCheckoutMiniGameIfneeded();
    ExpectNear(Booked(), after);
    EXPECT_FALSE(credit->IsActive);
}

TEST_F(CheckoutBookingTest, ThePaymentGameReopensWhenThePlayerComesBackAndStillBooksOnce) {
    HandsOver(*cashReceived, 20);
    TakeDesk();
    auto customer = Queue({7.00f, 5.34f});
    ServeToPayment(*customer, true);
    Count("5 1");
    ASSERT_EQ(PiecesOnTray(), 2);
    const Takings before = Booked();

    // However the player comes to leave mid-payment, the Leave action closes the screen and frees the desk.
    Screen()->OnLeaveButtonClicked();
    EXPECT_FALSE(Screen());
    EXPECT_FALSE(cash->IsActive);
    EXPECT_TRUE(desk->IsPaymentTaken()) << "the customer's note stays taken";
    Count("1 50c 10c 5c 1c K");  // presses on a closed drawer reach nobody
    ExpectNear(Booked(), before);

    TakeDesk();
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(cash->IsActive) << "the drawer reopens with the same figures";
    EXPECT_EQ(cash->Received().GetInfoMoneyShow(), "20.00");
    EXPECT_EQ(cash->ChangeCurrent().GetInfoMoneyShow(), "7.66");
    EXPECT_EQ(cash->Giving().GetInfoMoneyShow(), "0.00") << "counted afresh";
    EXPECT_EQ(PiecesOnTray(), 0);
    EXPECT_FALSE(LeaveShown()) << "still mid-payment";

    Count("5 1 1 50c 10c 5c 1c K");
    ExpectNear(Booked(), Plus(before, 12.34f, experience->GetExpSuccessPaymentCash(), 2));
    EXPECT_TRUE(customer->IsCheckoutFinished);
    EXPECT_TRUE(LeaveShown());

    // Leaving and coming back once more finds no game to reopen.
    const Takings after = Booked();
    Screen()->OnLeaveButtonClicked();
    TakeDesk();
    EXPECT_FALSE(cash->IsActive);
    EXPECT_FALSE(credit->IsActive);
    EXPECT_TRUE(LeaveShown());
    ExpectNear(Booked(), after);
}

}  // namespace
}  // namespace Game::UI::Hud
