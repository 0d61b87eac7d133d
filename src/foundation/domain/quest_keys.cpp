/*
 * Translates quest counter keys to their saved names and back through one table ordered like the
 * enumeration. Writing a name is an indexed lookup and reading one is a search whose position is
 * the key. A new key therefore needs its name at the same place in the table, and renaming an
 * entry would cut existing saves off from their counters.
 */
#include "foundation/domain/quest_keys.h"

#include <array>

namespace Game::Quest {

namespace {
// In the order of the enumeration: a key's value indexes its name.
constexpr std::array<std::string_view, kKeyQuestTrackingCount> kNames = {
    "None",
    "Demo",
    "LevelStore",
    "Daily_Demo",
    "Daily_CheckOut",
    "Daily_EarnMoney",
    "Daily_SpendMoney",
    "Daily_PlayerCheckOut",
    "Daily_BuyProductType",
    "Daily_HireCashier",
    "Daily_HireRestocker",
    "Daily_ActiveMechineCheckOut",
    "Unique_CompleteTutorial",
    "Unique_SetPrice",
    "Unique_BuyProduct",
    "Unique_BuyFurniture",
    "Unique_BuyLicense",
    "Unique_BuyGrowth",
    "Unique_ActiveMechineCheckOut",
    "Unique_HireCashier",
    "Unique_HireRestocker",
    "Unique_BuyDecoration",
    "Unique_PlayerCheckOut",
    "Unique_CheckOut",
    "Unique_EarnMoney",
    "Unique_SpendMoney",
    "I_BuyLicense_0",
    "I_BuyLicense_1",
    "I_BuyLicense_2",
    "I_BuyLicense_3",
    "I_BuyLicense_4",
    "I_BuyLicense_5",
    "I_BuyLicense_6",
    "I_BuyLicense_7",
    "I_BuyLicense_8",
    "I_BuyLicense_9",
    "I_BuyGrowth_1",
    "I_BuyGrowth_2",
    "I_Furniture_Vegetables_Rack",
    "I_Furniture_Small_Shelf",
    "I_Furniture_Shelf",
    "I_Furniture_Fridge",
    "I_Furniture_Freezer",
    "I_Furniture_Glasses_Stand",
};
// Stops the build when the enumeration grows without the count. It does not compare names, so
// their order has to be kept by hand.
static_assert(int(KeyQuestTracking::I_Furniture_Glasses_Stand) == kKeyQuestTrackingCount - 1);

// Spelled out so that trimming does not depend on the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string_view KeyQuestTrackingName(KeyQuestTracking key) {
    // A number cast to the enumeration may lie outside the table, so both ends are checked before
    // indexing.
    int index = int(key);
    return index >= 0 && index < kKeyQuestTrackingCount ? kNames[std::size_t(index)] : std::string_view();
}

std::optional<KeyQuestTracking> ParseKeyQuestTracking(std::string_view name) {
    while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
    // The match is exact after trimming: " LevelStore " is found at 2, "levelstore" is not found.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return KeyQuestTracking(int(i));
    return std::nullopt;
}

}  // namespace Game::Quest
