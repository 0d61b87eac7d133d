// What the store tab and the cart ask of the tutorial, the texts of their refusals, and their button sound.
#pragma once

#include <string>

#include "menus/shop/shop_gates.h"

namespace Game::UI::Shop {

inline constexpr const char* kNotEnoughMoney = "Not enough money";
// Followed by the cap.
inline constexpr const char* kMaxQuantity = "Sorry, product maximum quantity is ";

// The tutorial runs, step 2 is unfinished and `name` is not the product that step asks for.
bool IsRefusedByTutorial(const std::string& name);
// Step 2 is finished now, when the tutorial runs with it unfinished.
void FinishOrderingStep();
// Whether the ordering anchor may point at this product (no tutorial, or its target).
bool IsTutorialTarget(const std::string& name);
void PlayShopSound();

}  // namespace Game::UI::Shop
