// The reasons a rewarded ad is watched and the screens the player can be on, as tracking events name them.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/core/utilities/enum_utils.h"

namespace Game::Analytics {

// Sent by name; 10 to 15 are kept free.
enum class ActionSeeAd {
    // Zero is none, so a value-initialized ActionSeeAd means that no reason was given.
    none = 0,
    delivery = 1,
    free_box = 2,
    offer_ads = 3,
    add_cash = 4,
    add_energy = 5,
    seft_checkout = 6,
    hire_cashier = 7,
    hire_restocker = 8,
    free_fax = 9,
    cart_delivery = 16,
    gacha = 17,
};

enum class TypeScreen { none = 0, normal = 1, checkOut = 2, payment = 3, store = 4 };

}  // namespace Game::Analytics

namespace Game::Core {

template <>
struct EnumNames<Analytics::ActionSeeAd> {
    using E = Analytics::ActionSeeAd;
    // Written by hand and not tied to the enum: an enumerator added above without a pair here
    // still compiles but has no text in this table. Positions are not values either: cart_delivery
    // is 16 yet sits at index 10, so a pair has to be found by its first member. The array takes
    // its length from the list.
    static constexpr std::array kEntries{
        std::pair{E::none, std::string_view("none")},
        std::pair{E::delivery, std::string_view("delivery")},
        std::pair{E::free_box, std::string_view("free_box")},
        std::pair{E::offer_ads, std::string_view("offer_ads")},
        std::pair{E::add_cash, std::string_view("add_cash")},
        std::pair{E::add_energy, std::string_view("add_energy")},
        std::pair{E::seft_checkout, std::string_view("seft_checkout")},
        std::pair{E::hire_cashier, std::string_view("hire_cashier")},
        std::pair{E::hire_restocker, std::string_view("hire_restocker")},
        std::pair{E::free_fax, std::string_view("free_fax")},
        std::pair{E::cart_delivery, std::string_view("cart_delivery")},
        std::pair{E::gacha, std::string_view("gacha")},
    };
};

template <>
struct EnumNames<Analytics::TypeScreen> {
    using E = Analytics::TypeScreen;
    // The texts copy the enumerators letter for letter, so checkOut keeps its capital O; changing
    // a text changes the name that events carry.
    static constexpr std::array kEntries{
        std::pair{E::none, std::string_view("none")},         std::pair{E::normal, std::string_view("normal")},
        std::pair{E::checkOut, std::string_view("checkOut")}, std::pair{E::payment, std::string_view("payment")},
        std::pair{E::store, std::string_view("store")},
    };
};

}  // namespace Game::Core
