// Serving at the checkout desk by touches, for tests that play through the driver: each product the customer laid
// on the desk is tapped through the desk camera (as a finger would), then the note or card held out, then the
// change counted out of the drawer or the amount typed on the card pad. `play` runs driver commands.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "characters/customer/customer_controller.h"
#include "characters/customer/line_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/checkout/checkout_controller.h"
#include "world/checkout/checkout_model.h"
#include "world/checkout/checkout_view.h"
#include "world/entity/item_controller.h"
#include "world/entity/item_view.h"
#include "world/product/product_controller.h"
#include "world/slots/product_slot_controller.h"

namespace support {

// The middle of what a tap on `node` should hit: its collider's box, else its position.
inline engine::Vec3 CentreOf(engine::Node& node) {
    if (auto* collider = node.GetComponent<engine::Collider>()) return collider->GetBounds().center;
    return node.Position();
}

class DeskTouches {
public:
    using Phase = Game::Level::Entity::CheckoutPhase;
    using Type = Game::Level::Entity::CheckoutType;

    DeskTouches(Game::Level::Entity::CheckoutController& desk, std::function<void(const std::string&)> play)
        : _desk(desk), _play(std::move(play)) {}

    Game::Level::Entity::CheckoutModel& Figures() const { return *_desk.CheckoutModel; }

    // A tap where `world` shows through the desk camera; false when that camera is off or the point behind it.
    bool TapThroughDeskCamera(engine::Vec3 world) {
        engine::Camera* camera = _desk.View() ? _desk.View()->DeskCamera() : nullptr;
        if (!camera) return false;
        const engine::Vec3 at = camera->WorldToScreenPoint(world);
        if (at.z <= 0) return false;
        _play(fmt::format("tap {:.1f} {:.1f}\nwait 0.25", at.x, at.y));
        return true;
    }

    // Scans every product of the checkout in progress, one tap each; true once the payment is due.
    bool ScanAll() {
        for (int taps = 0; taps < 80 && _desk.GetCheckoutPhase() == Phase::CheckoutProduct; ++taps) {
            const auto& onDesk = _desk.CheckingoutSlots().Products();
            if (onDesk.empty()) {
                _play("wait 0.3");  // the next ones are coming out of the basket
                continue;
            }
            engine::Node* node = onDesk.back()->Node();
            if (!node || !TapThroughDeskCamera(CentreOf(*node))) _play("wait 0.3");
        }
        return _desk.GetCheckoutPhase() == Phase::Payment;
    }

    // Taps the note or card the customer at the head of the line holds out; true once it was taken.
    bool TakePayment() {
        for (int tries = 0; tries < 40 && Figures().CheckoutType == Type::None; ++tries) {
            auto customer = _desk.LineController->GetFirstCustomer();
            if (!customer) return false;
            for (auto* item : {&customer->ItemCashController(), &customer->ItemCardController()}) {
                auto* view = item->View();
                if (view && view->GetNode().ActiveInHierarchy()) {
                    TapThroughDeskCamera(CentreOf(view->GetNode()));
                    break;
                }
            }
            if (Figures().CheckoutType == Type::None) _play("wait 0.3");
        }
        if (Figures().CheckoutType == Type::None) return false;
        _play("wait 0.6");
        return true;
    }

    // Hands out `cents` from the drawer, largest pieces first.
    void CountOut(long cents) {
        static constexpr std::pair<long, const char*> kPieces[] = {
            {5000, "Dollar50"}, {2000, "Dollar20"}, {1000, "Dollar10"}, {500, "Dollar5"}, {100, "Dollar1"},
            {50, "Cent50"},     {25, "Cent25"},     {10, "Cent10"},     {5, "Cent5"},     {1, "Cent1"}};
        for (auto [value, name] : kPieces)
            for (; cents >= value; cents -= value) _play(fmt::format("tap \"{}\"\nwait 0.1", name));
    }
    static long Cents(float dollars) { return std::lround(double(dollars) * 100); }

    // Counts the exact change (from nothing, when `afresh`: whatever lay counted is put back first) and confirms.
    void PayOutChange(bool afresh) {
        if (afresh) _play("tap \"BtnReset\"\nwait 0.2");
        CountOut(Cents(Figures().Give));
        _play("tap \"BtnOk\"\nwait 0.5");
    }
    // Types the amount on the card pad (after clearing `typed` keys already pressed) and confirms.
    void ChargeCard(int typed = 0) {
        for (int i = 0; i < typed; ++i) _play("tap \"KeyDelete\"\nwait 0.05");
        for (char c : fmt::format("{:.2f}", Figures().TotalPrice))
            _play(fmt::format("tap \"{}\"\nwait 0.1", c == '.' ? "KeyDot" : fmt::format("Key{}", c)));
        _play("tap \"BtnOk\"\nwait 0.5");
    }
    // Waits for the sale to close after the payment; true when it did.
    bool WaitForTheEnd() {
        for (int i = 0; i < 20 && _desk.GetCheckoutPhase() != Phase::None; ++i) _play("wait 0.2");
        return _desk.GetCheckoutPhase() == Phase::None;
    }

private:
    Game::Level::Entity::CheckoutController& _desk;
    std::function<void(const std::string&)> _play;
};

}  // namespace support
