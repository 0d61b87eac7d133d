// The decorations ("DecorationItemConfig"): placed items and the floor, wall and ceiling styles, one row per
// DecorationItemType that can be obtained. Cost in dollars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/keyed_table.h"

namespace Game::Config {

// One store bonus. The description holds "{value}" where the value goes.
struct Stat {
    Config::StatType StatType = Config::StatType::None;
    float Value = 0;
    std::string Description;

    template <class V>
    void Fields(V&& v) {
        v("StatType", StatType);
        v("Value", Value);
        v("Description", Description);
    }
};

struct DecorationItemData {
    std::string KeyCode;  // the type's name unless authored
    std::string Name;
    float Cost = 0;
    int RequiredStoreLevel = 0;
    Config::DecorationType DecorationType = Config::DecorationType::None;
    std::string StyleTex;                     // a style decoration's key in DecorTexMoskConfig
    TypeBackUp TypeStyle = TypeBackUp::None;  // the surface a style previews on
    std::string Icon;
    std::string Template;     // the placed decoration
    std::string BoxTemplate;  // its box
    std::vector<Stat> Stats;
    bool IsInit = true;

    // The key code's first "_"-separated part, empty parts dropped ("Wall" for "Wall_Sign"); empty when none.
    std::string GetTypeDecor() const;
    // Each stat's description with "{value}" replaced by its value, joined by "\n"; empty without stats.
    std::string GetInfoStats() const;

    template <class V>
    void Fields(V&& v) {
        v("KeyCode", KeyCode);
        v("Name", Name);
        v("Cost", Cost);
        v("RequiredStoreLevel", RequiredStoreLevel);
        v("DecorationType", DecorationType);
        v("StyleTex", StyleTex);
        v("TypeStyle", TypeStyle);
        v("Icon", Icon);
        v("Template", Template);
        v("BoxTemplate", BoxTemplate);
        v("Stats", Stats);
        v("IsInit", IsInit);
    }
};

using DecorationItemDict = KeyedTable<DecorationItemType, DecorationItemData>;

class DecorationItemConfig {
public:
    // Fills empty key codes with the type names.
    static std::shared_ptr<DecorationItemConfig> Load();

    // The row; null for a type the table lacks.
    const DecorationItemData* GetDecorationItemData(DecorationItemType type) const;
    // The type whose key code equals `codeName`; None when none.
    DecorationItemType GetDecorationItemType(std::string_view codeName) const;
    // The type of the first row whose StyleTex equals `styleTex`; None when none.
    DecorationItemType GetDecorationItemTypeByStyleTex(std::string_view styleTex) const;
    // The row's stats; null when the type is not in the table.
    const std::vector<Stat>* GetStats(DecorationItemType type) const;
    // Name of the first row whose key code equals `key`; null when none.
    const std::string* GetNameDecoration(std::string_view key) const;

    const DecorationItemDict& GetDecorationItemDict() const { return decorationItemDict; }
    void AfterLoad();

    DecorationItemDict decorationItemDict;

    template <class V>
    void Fields(V&& v) {
        v("DecorationItemDict", decorationItemDict);
    }
};

}  // namespace Game::Config
