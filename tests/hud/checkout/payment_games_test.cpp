// The two payment games on their own: counting change out of the drawer (short change refused, too much change
// refused past the cash handed over and costing the store what it gives beyond the change due, the $100 limit,
// reset) and typing the bill on the card terminal (the text rules, rounding to the cent, the wrong-amount message
// and its 1.5 s), and that neither game can report one success twice.
#include <gtest/gtest.h>

#include "hud/checkout/payment_fixture.h"

namespace Game::UI::Hud {
namespace {

using PaymentGamesTest = PaymentFixture;

TEST_F(PaymentGamesTest, TheDrawerKeepsTheCashLessTheChangeGivenAndRefusesShortOrExcessChange) {
    const struct {
        const char* received;
        const char* change;
        const char* presses;
        const char* result;   // the last report
        const char* message;  // on screen afterwards
    } cases[] = {
        {"20.00", "7.66", "5 1 1 50c 10c 5c 1c K", "success 12.34", ""},
        {"20.00", "7.66", "10 K", "success 10.00", ""},  // $2.34 too much: the store keeps that much less
        {"20.00", "7.66", "20 K", "success 0.00", ""},
        {"20.00", "7.66", "20 1c K", "change 20.01", "The Change is much too high!"},
        {"20.00", "7.66", "5 1 1 50c 10c 5c K", "change 7.65", "Change is not enough!"},
        {"12.34", "0.00", "K", "success 12.34", ""},  // exact cash: nothing to count
        {"100.00", "99.99", "50 50 K", "success 0.00", ""},
        {"20.00", "7.66", "50 50 1c", "change 100.00", "You cannot give more than $100!"},
        // At $99.99 a cent still fits, a dollar does not.
        {"20.00", "7.66", "50 20 20 5 1 1 1 1 50c 25c 10c 10c 1c 1c 1c 1c 1", "change 99.99",
         "You cannot give more than $100!"},
        {"20.00", "7.66", "50 20 20 5 1 1 1 1 50c 25c 10c 10c 1c 1c 1c 1c 1c", "change 100.00", ""},
        {"20.00", "7.66", "20 1c K R", "reset", ""},      // reset clears the count and the message
        {"20.00", "7.66", "20 K K", "success 0.00", ""},  // a second OK books nothing more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        journal.clear();
        OpenDrawer(c.received, c.change);
        Count(c.presses);
        EXPECT_EQ(Last(), c.result);
        EXPECT_EQ(DrawerMessage(), c.message);
        EXPECT_LE(Successes(), 1);
        if (std::string(c.result).rfind("success", 0) == 0) {
            EXPECT_FALSE(cash->IsActive) << "a success closes it";
        }
    }
}

TEST_F(PaymentGamesTest, ARefusalLeavesTheCountAsItWasAndAResetStartsItAgain) {
    OpenDrawer("20.00", "7.66");
    Count("5 1 1 50c 10c 5c K");
    EXPECT_EQ(cash->Giving().GetInfoMoneyShow(), "7.65");
    EXPECT_TRUE(cash->IsActive) << "refused: the game goes on";
    Count("1c");
    EXPECT_EQ(DrawerMessage(), "Change is not enough!") << "a message stays until the next reset";
    Count("R");
    EXPECT_EQ(cash->Giving().GetInfoMoneyShow(), "0.00");
    EXPECT_EQ(cash->_textGiving->Text(), "$0.00");
    Count("5 1 1 50c 10c 5c 1c K");
    EXPECT_EQ(Last(), "success 12.34");
}

TEST_F(PaymentGamesTest, ANewGameStartsFromNothingAndTellsThePreviousHandlerOfTheReset) {
    OpenDrawer("20.00", "7.66");
    Count("20 1c K");
    ASSERT_EQ(DrawerMessage(), "The Change is much too high!");
    journal.clear();
    cash->LoadInputContainer(Domain::Money::ConvertToMoney("10.00"), Domain::Money::ConvertToMoney("2.50"));
    EXPECT_EQ(journal, std::vector<std::string>{"reset"}) << "the last game's handler hears the reset";
    EXPECT_EQ(DrawerMessage(), "");
    EXPECT_TRUE(cash->IsActive);
    Count("1 1 50c K");
    EXPECT_EQ(journal.size(), 1u) << "the new game has no handler until one is registered";
    EXPECT_FALSE(cash->IsActive) << "it still counts and closes";
}

TEST_F(PaymentGamesTest, TheTerminalAcceptsExactlyTheBillToTheCent) {
    const struct {
        const char* bill;
        const char* keys;
        const char* typed;
        bool success;
    } cases[] = {
        {"12.34", "12.34", "12.34", true},
        {"12.34", "12.340", "12.340", true},
        {"12.34", "12.345", "12.345", true},  // 1234.5 cents rounds to the even 1234
        {"12.00", "12", "12", true},
        {"12.34", "12.3", "12.3", false},
        {"12.34", "1.2.3", "1.2.3", false},  // no number
        {"0.00", "", "", true},
        {"12.34", "", "", false},
        {"12.34", "12345678", "1234567", false},  // seven characters at most
        {"12.34", "12.349<", "12.34", true},
        {"12.34", "99C12.34", "12.34", true},
        {"12.34", "1<<12.34", "12.34", true},  // backspace on nothing does nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bill) + " typed " + c.keys);
        journal.clear();
        OpenTerminal(c.bill);
        Type(c.keys);
        EXPECT_EQ(credit->ValueCurrentPayment(), c.typed);
        EXPECT_EQ(credit->_textShowValue->Text(), c.typed);
        Type("K");
        EXPECT_EQ(Last() == std::string("success ") + c.bill, c.success) << Last();
        EXPECT_EQ(TerminalMessage(), c.success ? "" : "Wrong payment value!");
        EXPECT_EQ(credit->IsActive, !c.success);
        EXPECT_EQ(credit->ValueCurrentPayment(), c.typed) << "the text stays for correction, or until the next game";
        credit->ActiveMessengerNoti(false);
    }
}

TEST_F(PaymentGamesTest, TheTerminalReportsEveryChangeOfTheText) {
    OpenTerminal("1.00");
    Type("1.5<C<");
    EXPECT_EQ(journal, (std::vector<std::string>{"typed 1", "typed 1.", "typed 1.5", "typed 1.", "typed "}))
        << "backspace and clear on an empty text change nothing";
}

TEST_F(PaymentGamesTest, TheWrongAmountMessageHidesOneAndAHalfSecondsAfterItWasLastShown) {
    OpenTerminal("12.34");
    Type("12.3K");
    ASSERT_EQ(TerminalMessage(), "Wrong payment value!");
    Seconds(1.0);
    Type("K");  // shown again: the time starts over
    Seconds(1.0);
    EXPECT_EQ(TerminalMessage(), "Wrong payment value!");
    Seconds(0.6);
    EXPECT_EQ(TerminalMessage(), "");

    Type("K");
    credit->ActiveContainer(false);  // hides on time even with the terminal closed
    Seconds(1.6);
    EXPECT_FALSE(credit->IsActiveMessengerNoti());
}

TEST_F(PaymentGamesTest, BackspaceOnTheLastCharacterOrClearOnNothingHidesTheMessage) {
    OpenTerminal("12.34");
    Type("5K");
    ASSERT_EQ(TerminalMessage(), "Wrong payment value!");
    Type("<");
    EXPECT_EQ(TerminalMessage(), "");

    Type("K");
    ASSERT_EQ(TerminalMessage(), "Wrong payment value!");
    Type("C");
    EXPECT_EQ(TerminalMessage(), "");
}

TEST_F(PaymentGamesTest, UnregisteredGamesIgnoreTheirButtonsAndDropTheirHandlers) {
    OpenDrawer("20.00", "7.66");
    OpenTerminal("1.00");
    cash->UnRegisterButtonListener();
    credit->UnRegisterButtonListener();
    Count("20 K");
    Type("1K");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(cash->ActionResult);
    EXPECT_FALSE(credit->ActionResult);
    cash->RegisterButtonListener();
    cash->RegisterButtonListener();  // twice binds once
    cash->RegisterResultAction(
        CashContainer::ResultHandler::Bind(static_cast<PaymentFixture*>(this), &PaymentFixture::OnCash));
    Count("1");
    EXPECT_EQ(journal, std::vector<std::string>{"change 1.00"});
}

}  // namespace
}  // namespace Game::UI::Hud
