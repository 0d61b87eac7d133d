// The two payment games as the checkout screen holds them: the cash drawer and the card terminal, their buttons
// real UI buttons pressed as a tap would. PaymentPanels builds and presses them wherever they live; PaymentFixture
// runs them alone on an engine, with a journal of what each reports to its result and message handlers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"
#include "engine/loop/routines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "foundation/domain/money.h"
#include "hud/checkout/cash_container.h"
#include "hud/checkout/credit_container.h"

namespace Game::UI::Hud {

// Builders make a node for each button, label and message box under a given parent and wire them
// into the container's fields; Count and Type then turn short strings into clicks. cash and credit
// start null and must be set from the builders before any press. In PaymentFixture, OpenDrawer or
// OpenTerminal loads the amounts and binds a handler, which writes each report to the journal that
// Last and Successes read.
struct PaymentPanels {
    static engine::Node& Ui(engine::Node& parent, const std::string& name) {
        engine::Node& node = parent.AddChild(name);
        node.AddComponent<engine::RectTransform>();
        return node;
    }
    static engine::Label* Text(engine::Node& parent, const std::string& name) {
        return &Ui(parent, name).AddComponent<engine::Label>();
    }
    static ItemIPointBtn* Key(engine::Node& parent, const std::string& name) {
        engine::Node& node = Ui(parent, name);
        auto& feedback = node.AddComponent<ItemIPointBtn>();
        feedback.button = &node.AddComponent<engine::Button>();
        return &feedback;
    }
    static CashContainer& BuildDrawer(engine::Node& parent) {
        engine::Node& node = Ui(parent, "Drawer");
        auto& drawer = node.AddComponent<CashContainer>();
        // Count finds the drawer's keys by these node names, so renaming one here without changing
        // the press strings makes that press fail the test.
        drawer._btn1Dola = Key(node, "1");
        drawer._btn5Dola = Key(node, "5");
        drawer._btn10Dola = Key(node, "10");
        drawer._btn20Dola = Key(node, "20");
        drawer._btn50Dola = Key(node, "50");
        drawer._btn50Cent = Key(node, "50c");
        drawer._btn25Cent = Key(node, "25c");
        drawer._btn10Cent = Key(node, "10c");
        drawer._btn5Cent = Key(node, "5c");
        drawer._btn1Cent = Key(node, "1c");
        drawer._btnReset = Key(node, "Reset");
        drawer._btnOk = Key(node, "Ok");
        engine::Node& message = Ui(node, "Message");
        drawer._containerMessger = &message;
        drawer._textMessger = Text(message, "Text");
        drawer._textGiving = Text(node, "Giving");
        return drawer;
    }
    static CreditContainer& BuildTerminal(engine::Node& parent) {
        engine::Node& node = Ui(parent, "Terminal");
        auto& terminal = node.AddComponent<CreditContainer>();
        // Each digit's key sits at its own index, which Type relies on.
        for (int digit = 0; digit < 10; ++digit)
            terminal._btnNum[std::size_t(digit)] = Key(node, std::to_string(digit));
        terminal._btnNumDot = Key(node, "Dot");
        terminal._btnNumBack = Key(node, "Back");
        terminal._btnNumOk = Key(node, "Ok");
        terminal._btnNumClear = Key(node, "Clear");
        terminal._textShowValue = Text(node, "Typed");
        engine::Node& message = Ui(node, "Message");
        terminal._containerMessger = &message;
        terminal._textMessger = Text(message, "Text");
        return terminal;
    }

    static void Press(const engine::Weak<ItemIPointBtn>& key) { key->button->Click(); }

    // ---- the drawer: "20", "5", "1" are notes, "50c" … "1c" coins, "R" reset, "K" OK; space-separated.
    void Count(const std::string& presses) {
        // Splitting on whitespace ignores a trailing space, and an empty string presses nothing.
        // "5 1 K" clicks 5, 1 and Ok.
        std::istringstream words(presses);
        for (std::string press; words >> press;) {
            // Each key is named for its press, but for reset and OK.
            engine::Node* key = cash->GetNode().Find(press == "R" ? "Reset" : press == "K" ? "Ok" : press);
            // An unknown name fails the test without a crash, and the presses after it still run.
            ItemIPointBtn* point = key ? key->GetComponent<ItemIPointBtn>() : nullptr;
            if (point)
                point->button->Click();
            else
                ADD_FAILURE() << "no drawer button " << press;
        }
    }
    // Gives an empty string while the box is hidden, so text left in the label is not taken for a
    // current message.
    std::string DrawerMessage() const { return cash->IsActiveMessengerNoti() ? cash->_textMessger->Text() : ""; }

    // ---- the terminal: digits, "." and "<" for backspace, "C" clear, "K" OK.
    void Type(const std::string& keys) {
        // Whatever is not one of the four named keys must be a digit, since it indexes the array
        // directly: '7' - '0' is 7. "5.16K" presses 5, Dot, 1, 6, Ok.
        for (char key : keys) {
            if (key == '.')
                Press(credit->_btnNumDot);
            else if (key == '<')
                Press(credit->_btnNumBack);
            else if (key == 'C')
                Press(credit->_btnNumClear);
            else if (key == 'K')
                Press(credit->_btnNumOk);
            else
                Press(credit->_btnNum[std::size_t(key - '0')]);
        }
    }
    std::string TerminalMessage() const { return credit->IsActiveMessengerNoti() ? credit->_textMessger->Text() : ""; }

    CashContainer* cash = nullptr;
    CreditContainer* credit = nullptr;
};

struct PaymentFixture : ::testing::Test, PaymentPanels {
    PaymentFixture() {
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine::Node& screens = scene.CreateNode("Screens");
        cash = &BuildDrawer(screens);
        credit = &BuildTerminal(screens);
        // The new components go through one engine frame before their buttons get listeners.
        Frame();
        cash->RegisterButtonListener();
        credit->RegisterButtonListener();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Time moves before the frame runs, so that frame already sees the new time. The cast
            // holds because engine is built with a SimulatedClock.
            static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(1.0 / 60);
            engine.Frame();
        }
    }
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is 0.6 and becomes 1, and
    // 0.005 s is 0.3 and runs none.
    void Seconds(double seconds) { Frame(int(std::lround(seconds * 60))); }
    void OpenDrawer(const char* received, const char* change) {
        cash->LoadInputContainer(Domain::Money::ConvertToMoney(received), Domain::Money::ConvertToMoney(change));
        cash->RegisterResultAction(CashContainer::ResultHandler::Bind(this, &PaymentFixture::OnCash));
    }
    void OnCash(CashContainer::StageResult result, const std::string& text) {
        // Indexed by the enum's value, so the order must match StageResult: 0 is change, 1 reset,
        // 2 success. "reset" has no trailing space, so its text follows directly, as in
        // "reset0.00".
        const char* names[] = {"change ", "reset", "success "};
        journal.push_back(names[int(result)] + text);
    }

    void OpenTerminal(const char* bill) {
        credit->LoadInputContainer(Domain::Money::ConvertToMoney(bill));
        credit->RegisterResultAction(CreditContainer::ResultHandler::Bind(this, &PaymentFixture::OnCard));
    }
    void OnCard(CreditContainer::StageResult result, const std::string& text) {
        // Every result other than SUCCESS is journaled as typed.
        journal.push_back((result == CreditContainer::StageResult::SUCCESS ? "success " : "typed ") + text);
    }
    // An empty string means nothing has been reported yet.
    std::string Last() const { return journal.empty() ? "" : journal.back(); }
    int Successes() const {
        int n = 0;
        // rfind from position 0 tests the prefix only: "success 12.34" adds 1, "change 7.66" adds
        // 0. Drawer and terminal successes count together.
        for (auto& entry : journal) n += entry.rfind("success", 0) == 0;
        return n;
    }

    // Must stay above scene, whose initialiser uses it.
    engine::Engine engine{std::make_unique<engine::SimulatedClock>(0), 1};
    engine::Scene& scene = engine.GetWorld().CreateScene("checkout");
    std::vector<std::string> journal;
};

}  // namespace Game::UI::Hud
