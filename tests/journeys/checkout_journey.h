// Serving at the checkout desk by touches: the player taps the desk, taps each product the customer laid on it
// (through the desk camera, as a finger would), taps the note or card the customer holds out, then counts the
// change in the till drawer or types the amount on the card pad.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>

#include "characters/customer/customer_controller.h"
#include "characters/customer/line_controller.h"
#include "characters/player/player_controller.h"
#include "characters/player/states/player_checkout_state.h"
#include "engine/render/camera.h"
#include "tutorial_journey.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_model.h"
#include "world/checkout/checkout_view.h"
#include "world/product/product_controller.h"
#include "world/product/product_view.h"
#include "world/slots/product_slot_controller.h"

namespace journeys {

class CheckoutJourney : public TutorialJourney {
protected:
    using CheckoutPhase = Game::Level::Entity::CheckoutPhase;
    using CheckoutType = Game::Level::Entity::CheckoutType;

    Game::Level::Entity::CheckoutController& Desk() { return *Hub().CheckoutController; }
    Game::Level::Entity::CheckoutModel& Figures() { return *Desk().CheckoutModel; }
    bool AtDesk() { return Hub().Player && Hub().Player->IsInState<Game::Level::Player::PlayerOnCheckoutDeskState>(); }

    // Walks up to the desk and taps it.
    void GoToDesk() {
        engine::Node& desk = Desk().View()->CenterPoint();
        for (int attempt = 0; attempt < 3 && !AtDesk(); ++attempt) {
            GoUpTo(CentreOf(desk));
            Aim(CentreOf(desk));
            TapCrosshair();
        }
        ASSERT_TRUE(AtDesk()) << "the desk took the player";
    }
    void LeaveDesk() {
        Play("tap \"BtnLeave\"\nwait 1.2");
        EXPECT_FALSE(AtDesk());
    }

    // A tap where `world` shows through the desk camera.
    bool TapThroughDeskCamera(engine::Vec3 world) {
        engine::Camera* camera = Desk().View()->DeskCamera();
        if (!camera) return false;
        const engine::Vec3 at = camera->WorldToScreenPoint(world);
        if (at.z <= 0) return false;
        Play(fmt::format("tap {:.1f} {:.1f}\nwait 0.25", at.x, at.y));
        return true;
    }

    // Waits (in game time) until a customer's products lie on the desk; false when none came.
    bool WaitForCustomerAtDesk(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            if (Desk().GetCheckoutPhase() != CheckoutPhase::None) return true;
            Play("wait 0.5");
        }
        return Desk().GetCheckoutPhase() != CheckoutPhase::None;
    }

    // Scans every product of the checkout in progress, one tap each.
    void ScanAll() {
        // A level reached with the last sale covers the desk until the player closes it.
        if (Shows("Great!")) Play("tap \"Great!\"\nwait 0.6");
        for (int taps = 0; taps < 80 && Desk().GetCheckoutPhase() == CheckoutPhase::CheckoutProduct; ++taps) {
            const auto& onDesk = Desk().CheckingoutSlots().Products();
            if (onDesk.empty()) {
                Play("wait 0.3");  // the next ones are coming out of the basket
                continue;
            }
            auto product = onDesk.back();
            engine::Node* node = product->Node();
            if (!node || !TapThroughDeskCamera(CentreOf(*node))) Play("wait 0.3");
        }
        ASSERT_EQ(Desk().GetCheckoutPhase(), CheckoutPhase::Payment) << "every product scanned";
    }

    // Taps the note or card the customer at the head of the line holds out.
    void TakePayment() {
        for (int tries = 0; tries < 40 && Figures().CheckoutType == CheckoutType::None; ++tries) {
            auto customer = Desk().LineController->GetFirstCustomer();
            ASSERT_TRUE(customer) << "someone pays";
            for (auto* item : {&customer->ItemCashController(), &customer->ItemCardController()}) {
                auto* view = item->View();
                if (view && view->GetNode().ActiveInHierarchy()) {
                    TapThroughDeskCamera(CentreOf(view->GetNode()));
                    break;
                }
            }
            if (Figures().CheckoutType == CheckoutType::None) Play("wait 0.3");
        }
        ASSERT_NE(Figures().CheckoutType, CheckoutType::None) << "the payment was taken";
        Play("wait 0.6");
    }

    // Hands out `cents` from the drawer, largest pieces first.
    void CountOut(long cents) {
        static constexpr std::pair<long, const char*> kPieces[] = {
            {5000, "Dollar50"}, {2000, "Dollar20"}, {1000, "Dollar10"}, {500, "Dollar5"}, {100, "Dollar1"},
            {50, "Cent50"},     {25, "Cent25"},     {10, "Cent10"},     {5, "Cent5"},     {1, "Cent1"}};
        for (auto [value, name] : kPieces)
            for (; cents >= value; cents -= value) Play(fmt::format("tap \"{}\"\nwait 0.1", name));
    }
    static long Cents(float dollars) { return std::lround(double(dollars) * 100); }

    // Counts the exact change and confirms.
    void PayOutChange() {
        ASSERT_EQ(Figures().CheckoutType, CheckoutType::Cash);
        CountOut(Cents(Figures().Give));
        Play("tap \"BtnOk\"\nwait 0.5");
    }
    // Types the amount on the card pad and confirms.
    void ChargeCard() {
        ASSERT_EQ(Figures().CheckoutType, CheckoutType::Card);
        const std::string amount = fmt::format("{:.2f}", Figures().TotalPrice);
        for (char c : amount) Play(fmt::format("tap \"{}\"\nwait 0.1", c == '.' ? "KeyDot" : fmt::format("Key{}", c)));
        Play("tap \"BtnOk\"\nwait 0.5");
    }
    void FinishPayment() {
        Shot(Figures().CheckoutType == CheckoutType::Cash ? "checkout-drawer.png" : "checkout-card.png");
        if (Figures().CheckoutType == CheckoutType::Cash)
            PayOutChange();
        else
            ChargeCard();
        for (int i = 0; i < 20 && Desk().GetCheckoutPhase() != CheckoutPhase::None; ++i) Play("wait 0.2");
        ASSERT_EQ(Desk().GetCheckoutPhase(), CheckoutPhase::None) << "the checkout ended";
    }

    // One whole customer at the desk; false when nobody came within `seconds`.
    bool ServeOne(double seconds = 60) {
        if (!WaitForCustomerAtDesk(seconds)) return false;
        Play("wait 1");
        Shot("checkout-scanning.png");
        ScanAll();
        if (HasFatalFailure()) return false;
        TakePayment();
        if (HasFatalFailure()) return false;
        FinishPayment();
        return !HasFatalFailure();
    }
};

}  // namespace journeys
