// Staff hiring ("HiringConfig") and the mystery box's pools ("GachaDecorationConfig").
#pragma once

#include <memory>
#include <string>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/keyed_table.h"

#define QV_HIRING_TYPES(X) X(Cashier, 0) X(Restocker, 1)

namespace Game::Config {

enum class HiringType { QV_HIRING_TYPES(QV_ENUM_VALUE) };

struct HiringData {
    std::string Name;
    std::string Discription;
    std::string Poster;
    int TicketSkip = 1;  // skip tickets that replace the hiring ad

    template <class V>
    void Fields(V&& v) {
        v("Name", Name);
        v("Discription", Discription);
        v("Poster", Poster);
        v("TicketSkip", TicketSkip);
    }
};

using HiringDict = KeyedTable<HiringType, HiringData>;

class HiringConfig {
public:
    static std::shared_ptr<HiringConfig> Load();

    const HiringData* GetHiringData(HiringType type) const { return hiringDict.Find(type); }
    const HiringDict& GetHiringDict() const { return hiringDict; }

    HiringDict hiringDict;

    template <class V>
    void Fields(V&& v) {
        v("HiringDict", hiringDict);
    }
};

struct GachaDecorationData {
    std::string KeyCode;  // its type's name
    int Weight = 0;       // weight of the draw

    template <class V>
    void Fields(V&& v) {
        v("KeyCode", KeyCode);
        v("Weight", Weight);
    }
};

struct GachaDecorationFirstOpen {
    DecorationItemType decorationItemType = DecorationItemType::None;
    GachaDecorationData gachaDecorationData;

    template <class V>
    void Fields(V&& v) {
        v("decorationItemType", decorationItemType);
        v("gachaDecorationData", gachaDecorationData);
    }
};

using GachaDecorationList = KeyedTable<DecorationItemType, GachaDecorationData>;
using GachaDecorationUniqueList = GachaDecorationList;
using GachaDecorationQuantityList = GachaDecorationList;

class GachaDecorationConfig {
public:
    // Sets the first-open entry's key code to its type's name, then fills the pools' empty key codes.
    static std::shared_ptr<GachaDecorationConfig> Load();

    // Null for a type the pool lacks.
    const GachaDecorationData* GetGachaDecorationUniqueData(DecorationItemType type) const;
    const GachaDecorationData* GetGachaDecorationQuantityData(DecorationItemType type) const;
    int GetCountGachaDecorationUniqueData() const { return int(gachaDecorationUniqueList.size()); }
    void AfterLoad();

    GachaDecorationFirstOpen gachaDecorationFirstOpen;  // what the first box gives
    GachaDecorationUniqueList gachaDecorationUniqueList;
    GachaDecorationQuantityList gachaDecorationQuantityList;

    template <class V>
    void Fields(V&& v) {
        v("GachaDecorationFirstOpen", gachaDecorationFirstOpen);
        v("GachaDecorationUniqueList", gachaDecorationUniqueList);
        v("GachaDecorationQuantityList", gachaDecorationQuantityList);
    }
};

}  // namespace Game::Config

QV_ENUM_NAMES(Game::Config::HiringType, QV_HIRING_TYPES)
