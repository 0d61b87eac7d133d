// Serving at the checkout desk by touches: the player taps the desk, taps each product the customer laid on it
// (through the desk camera, as a finger would), taps the note or card the customer holds out, then counts the
// change in the till drawer or types the amount on the card pad.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>

#include "characters/player/player_controller.h"
#include "characters/player/states/player_checkout_state.h"
#include "support/desk_touches.h"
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

    support::DeskTouches Touches() {
        return support::DeskTouches(Desk(), [this](const std::string& commands) { Play(commands); });
    }
    // A tap where `world` shows through the desk camera.
    bool TapThroughDeskCamera(engine::Vec3 world) { return Touches().TapThroughDeskCamera(world); }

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
        ASSERT_TRUE(Touches().ScanAll()) << "every product scanned";
    }

    // Taps the note or card the customer at the head of the line holds out.
    void TakePayment() { ASSERT_TRUE(Touches().TakePayment()) << "the payment was taken"; }

    static long Cents(float dollars) { return support::DeskTouches::Cents(dollars); }

    // Counts the exact change and confirms.
    void PayOutChange() {
        ASSERT_EQ(Figures().CheckoutType, CheckoutType::Cash);
        Touches().PayOutChange(false);
    }
    // Types the amount on the card pad and confirms.
    void ChargeCard() {
        ASSERT_EQ(Figures().CheckoutType, CheckoutType::Card);
        Touches().ChargeCard();
    }
    void FinishPayment() {
        Shot(Figures().CheckoutType == CheckoutType::Cash ? "checkout-drawer.png" : "checkout-card.png");
        if (Figures().CheckoutType == CheckoutType::Cash)
            PayOutChange();
        else
            ChargeCard();
        ASSERT_TRUE(Touches().WaitForTheEnd()) << "the checkout ended";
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
