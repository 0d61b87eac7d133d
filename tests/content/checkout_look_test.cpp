// The checkout screen in the real game, at every window shape: the till drawer mid-count and the card terminal
// with a typed amount, inside the window, their parts clear of each other, big enough to touch and read. With
// QV_LOOK_DIR set, a picture of each is written there.
#include <gtest/gtest.h>

#include "content/ui/theme.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/domain/money.h"
#include "hud/checkout/cash_container.h"
#include "hud/checkout/checkout_hud_view.h"
#include "hud/checkout/credit_container.h"
#include "look_checks.h"
#include "support/game_fixture.h"

namespace {

using engine::Vec2;
using Game::Domain::Money;

// Restarts the game for each window shape, switches the checkout screen on by hand, then drives
// the drawer and the terminal through their own buttons and measures the result. StartAt has to
// come first, because Hud and View look their nodes up in the running game, and references taken
// from them do not outlive the next restart. Both containers follow one order: register listeners,
// load amounts, press keys, let frames pass, check, close.
struct CheckoutLook : play::GameFixture {
    void StartAt(engine::IVec2 size) {
        game.reset();
        window.reset();
        // Emptied between shapes, so files left here by one run cannot change how the next one
        // starts.
        std::filesystem::remove_all(dir);
        PrivacyAnsweredBefore();
        StartGame(size);
        ReachTheShop();
        Frames(10);
    }
    engine::Node& Hud() { return *World().FindNode("GameStart")->FindDescendant("CheckoutHud"); }
    Game::UI::Hud::CheckoutHudView& View() { return *Hud().GetComponent<Game::UI::Hud::CheckoutHudView>(); }
    static void Press(const engine::Weak<Game::UI::ItemIPointBtn>& key) { key->button->Click(); }

    static void ExpectReadableAndTouchable(engine::Node& panel, const std::string& what) {
        looks::ExpectReadableAndTouchable(panel, what);
    }
    // The bounds are the whole window, read from the running game at the time of the call, so they
    // follow the size given to StartAt.
    void ExpectApart(engine::Node& panel, const std::vector<std::string>& names, const std::string& what) {
        looks::ExpectApart(panel, names, {{0, 0}, Vec2(game->GetScreen().size)}, what);
    }
};

TEST_F(CheckoutLook, TheDrawerAndTheTerminalFitAndReadAtEveryWindowShape) {
    const std::pair<engine::IVec2, const char*> shapes[] = {
        {{1280, 720}, "16x9"}, {{1560, 720}, "19.5x9"}, {{960, 720}, "4x3"}};
    for (auto [size, name] : shapes) {
        StartAt(size);
        ASSERT_FALSE(Hud().ActiveInHierarchy()) << name << ": hidden until the player takes the desk";
        Hud().SetActive(true);
        Frames(1);
        auto& cash = *View().CashContainer();
        auto& credit = *View().CreditContainer();
        EXPECT_FALSE(cash.IsActive) << name << ": no game before a payment";
        EXPECT_FALSE(credit.IsActive) << name;

        // ---- the drawer, mid-count
        cash.RegisterButtonListener();
        // A bill of 12.34 paid with 20.00 leaves 7.66; the terminal further down charges the same
        // 12.34.
        cash.LoadInputContainer(Money::ConvertToMoney("20.00"), Money::ConvertToMoney("7.66"));
        View().ButtonLeave()->GetNode().SetActive(false);  // hidden while a game is open
        // 5 + 1 + 0.50 + 0.10 makes 6.60, which is 1.06 short of the 7.66 due, so OK must be
        // refused.
        Press(cash._btn5Dola);
        Press(cash._btn1Dola);
        Press(cash._btn50Cent);
        Press(cash._btn10Cent);
        Frames(2);
        EXPECT_TRUE(Shows("$20.00")) << name << ": the cash given";
        EXPECT_TRUE(Shows("$7.66")) << name << ": the change due";
        EXPECT_TRUE(Shows("$6.60")) << name << ": the change counted";
        // The refusal has to be on screen before the parts are compared, as Message is one of the
        // names checked.
        Press(cash._btnOk);
        Frames(1);
        EXPECT_TRUE(Shows("Change is not enough!")) << name;
        engine::Node& drawer = cash.GetNode();
        ExpectReadableAndTouchable(drawer, name);
        ExpectApart(drawer,
                    {"Received", "Change", "Giving", "BtnReset", "BtnOk", "Dollar1", "Dollar5", "Dollar10", "Dollar20",
                     "Dollar50", "Cent50", "Cent25", "Cent10", "Cent5", "Cent1", "Message"},
                    name);
        WriteLook(std::string("checkout-drawer-") + name + ".png");
        cash.ActiveContainer(false);

        // ---- the terminal, with an amount typed
        credit.RegisterButtonListener();
        credit.LoadInputContainer(Money::ConvertToMoney("12.34"));
        // The array is indexed by digit, so 1, 2, dot and 3 type 12.3, which differs from the
        // 12.34 charged.
        for (int key : {1, 2}) Press(credit._btnNum[std::size_t(key)]);
        Press(credit._btnNumDot);
        Press(credit._btnNum[3]);
        Frames(2);
        EXPECT_TRUE(Shows("12.3")) << name;
        EXPECT_TRUE(Shows("$12.34")) << name << ": the amount to charge";
        Press(credit._btnNumOk);
        Frames(1);
        EXPECT_TRUE(Shows("Wrong payment value!")) << name;
        engine::Node& terminal = credit.GetNode();
        ExpectReadableAndTouchable(terminal, name);
        ExpectApart(terminal, {"Display", "Numpad", "BtnClear", "BtnOk"}, name);
        WriteLook(std::string("checkout-card-") + name + ".png");
        // The refusal must keep what was typed: 4 added to 12.3 gives 12.34, while a cleared
        // display would hold only 4.
        Press(credit._btnNum[4]);
        Press(credit._btnNumOk);
        // No frame runs between the press and this check, so the container has to close within the
        // click itself.
        EXPECT_FALSE(credit.IsActive) << name << ": the bill typed closes it";
    }
}

}  // namespace
