// The vocabulary of saved quest progress: the counter keys (saved under their names), the quest stages that pick
// a counter table, and one progress report. The quest tracker reports through these; the game model keeps the
// counters in the save.
#pragma once

#include <optional>
#include <string_view>

namespace Game::Quest {

// Values are saved by name; the numbers are fixed.
enum class KeyQuestTracking {
    None,
    Demo,
    LevelStore,
    Daily_Demo,
    Daily_CheckOut,
    Daily_EarnMoney,
    Daily_SpendMoney,
    Daily_PlayerCheckOut,
    Daily_BuyProductType,
    Daily_HireCashier,
    Daily_HireRestocker,
    Daily_ActiveMechineCheckOut,
    Unique_CompleteTutorial,
    Unique_SetPrice,
    Unique_BuyProduct,
    Unique_BuyFurniture,
    Unique_BuyLicense,
    Unique_BuyGrowth,
    Unique_ActiveMechineCheckOut,
    Unique_HireCashier,
    Unique_HireRestocker,
    Unique_BuyDecoration,
    Unique_PlayerCheckOut,
    Unique_CheckOut,
    Unique_EarnMoney,
    Unique_SpendMoney,
    I_BuyLicense_0,
    I_BuyLicense_1,
    I_BuyLicense_2,
    I_BuyLicense_3,
    I_BuyLicense_4,
    I_BuyLicense_5,
    I_BuyLicense_6,
    I_BuyLicense_7,
    I_BuyLicense_8,
    I_BuyLicense_9,
    I_BuyGrowth_1,
    I_BuyGrowth_2,
    I_Furniture_Vegetables_Rack,
    I_Furniture_Small_Shelf,
    I_Furniture_Shelf,
    I_Furniture_Fridge,
    I_Furniture_Freezer,
    I_Furniture_Glasses_Stand,
};
inline constexpr int kKeyQuestTrackingCount = 44;

// Daily counters live in the daily table; the other stages, and LevelStore always, in the main one.
enum class QuestStageData { Daily, Discovery, Achievement };

// One progress report, applied at once or queued with the others of one action.
struct ParamUpdateQuest {
    Game::Quest::KeyQuestTracking KeyQuestTracking = Game::Quest::KeyQuestTracking::None;
    double Value = 1;
    QuestStageData TypeData = QuestStageData::Daily;
};

// The saved name of a key ("Unique_BuyFurniture"); empty for a value outside the enumeration.
std::string_view KeyQuestTrackingName(KeyQuestTracking key);
// The key a name stands for, white space around it ignored; none when it names no key.
std::optional<KeyQuestTracking> ParseKeyQuestTracking(std::string_view name);

}  // namespace Game::Quest
