// The figures of the checkout in progress at the desk, drawn by the desk's monitor and written by the desk and the
// checkout HUD. Held in memory only; amounts are dollars as floats.
#pragma once

#include "foundation/core/observable.h"

namespace Game::Level::Entity {

enum class CheckoutPhase { None = 0, CheckoutProduct = 1, Payment = 2 };
enum class CheckoutType { None = 0, Cash = 1, Card = 2 };

class CheckoutModel final : public Core::Observable {
public:
    // How the current customer pays; None until the cash or card has been taken.
    Entity::CheckoutType CheckoutType = Entity::CheckoutType::None;
    float CurrentGive = 0;  // change counted out so far in the cash drawer
    float Give = 0;         // change due: Received - TotalPrice for cash, 0 for card
    float Received = 0;     // money handed over (cash) or the card amount
    // The scanned sum; from the payment on, that sum in whole cents with the income bonus added.
    float TotalPrice = 0;
    float Bonus = 0;  // income bonus ratio of this checkout (0.15 is 15 %), fixed at its first scan

    // Clears the figures (not Bonus), the stored scan counter of the tracking layer, and notifies.
    void Reset();

    // The bonus ratio of a store income percent: all that lies above the base 100 (115 gives 0.15, 215 gives
    // 1.15), never below 0.
    static float BonusOf(float incomePercent);
};

}  // namespace Game::Level::Entity
