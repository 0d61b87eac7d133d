// The manager tab's own texts: its messages on the shop window's message bar and the captions its rows write.
#pragma once

namespace Game::UI::Shop {

inline constexpr const char* kNewProductsUnlocked = "New products unlocked!";
inline constexpr const char* kNotEnoughStoreLevel = "Not enough store level!";
inline constexpr const char* kNotEnoughMoneyManager = "Not enough money!";
// Every section waiting for an earlier one says the same.
inline constexpr const char* kUnlockSectionFirst = "Unlock Section 1 first!";
inline constexpr const char* kTicketOne = "1 TICKET?";
inline constexpr const char* kTicketGetMore = "GET MORE?";

}  // namespace Game::UI::Shop
