// The shelves that can be bought ("FurnitureConfig"), one row per FurnitureType. Cost in dollars for one piece.
#pragma once

#include <memory>
#include <string>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/keyed_table.h"

namespace Game::Config {

struct FurnitureData {
    std::string Name;
    float Cost = 0;
    std::string KeyCode;                                                     // the type's name unless authored
    Config::StorageType StorageType = Config::StorageType::Vegetables_Rack;  // what its racks hold
    std::string Icon;
    std::string Template;     // the placed shelf
    std::string BoxTemplate;  // its delivery box
    bool IsInit = true;

    template <class V>
    void Fields(V&& v) {
        v("Name", Name);
        v("Cost", Cost);
        v("KeyCode", KeyCode);
        v("StorageType", StorageType);
        v("Icon", Icon);
        v("Template", Template);
        v("BoxTemplate", BoxTemplate);
        v("IsInit", IsInit);
    }
};

using FurnitureDict = KeyedTable<FurnitureType, FurnitureData>;

class FurnitureConfig {
public:
    // Fills empty key codes with the type names.
    static std::shared_ptr<FurnitureConfig> Load();

    // The row; null for a type the table lacks (every type that can be bought has one).
    const FurnitureData* GetFurnitureData(FurnitureType type) const;
    // The type of the first row whose key code equals `name`; None when none.
    FurnitureType GetFurnitureType(std::string_view name) const;
    // Name of the first row whose key code equals `key`; null when none.
    const std::string* GetNameFurniture(std::string_view key) const;

    const FurnitureDict& GetFurnitureDict() const { return furnitureDict; }
    void AfterLoad();

    FurnitureDict furnitureDict;

    template <class V>
    void Fields(V&& v) {
        v("FurnitureDict", furnitureDict);
    }
};

}  // namespace Game::Config
