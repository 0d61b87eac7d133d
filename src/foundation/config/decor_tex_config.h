// The surface styles ("DecorTexConfig"): per style key, the material of each surface part it paints. Materials
// are names that the content resolves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/catalogue_enums.h"
#include "foundation/config/keyed_table.h"

namespace Game::Config {

struct DecorMatId {
    IdDecor CodeName = IdDecor::None;
    std::string Material;

    template <class V>
    void Fields(V&& v) {
        v("CodeName", CodeName);
        v("Material", Material);
    }
};

class StyleDecorTexData {
public:
    const std::string& KeyStyle() const { return _keyStyle; }
    // For every surface part without an entry of its own.
    const std::string& MaterialDefault() const { return _materialDefault; }
    const std::vector<DecorMatId>& DecorMatIds() const { return _decorMatIds; }
    // The material for one surface part: its own entry, else the default.
    const std::string& MaterialFor(IdDecor part) const;

    template <class V>
    void Fields(V&& v) {
        v("MaterialDefault", _materialDefault);
        v("DecorMatIds", _decorMatIds);
    }

protected:
    friend class DecorTexMoskConfig;
    std::string _keyStyle;  // set to its table key at load
    std::string _materialDefault;
    std::vector<DecorMatId> _decorMatIds;
};

using DecorTexDict = KeyedTable<std::string, StyleDecorTexData>;

class DecorTexMoskConfig {
public:
    // Loads "DecorTexConfig" and sets each style's KeyStyle to its key.
    static std::shared_ptr<DecorTexMoskConfig> Load();

    // The style under that key; null when none.
    const StyleDecorTexData* GetStyleDecorTexData(std::string_view codeNameStyle) const;
    const DecorTexDict& GetDecorTexDict() const { return decorTexDict; }
    void AfterLoad();

    DecorTexDict decorTexDict;

    template <class V>
    void Fields(V&& v) {
        v("DecorTexDict", decorTexDict);
    }
};

}  // namespace Game::Config
