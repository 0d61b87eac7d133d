// The decorations' and surface styles' loaders and look-ups.
#include <fmt/format.h>

#include "foundation/config/asset_loader.h"
#include "foundation/config/decor_tex_config.h"
#include "foundation/config/decoration_item_config.h"

namespace Game::Config {

// Loads two tables and answers look-ups on them, by type through the table's own Find and by text
// through a scan that returns the first match. AfterLoad completes the rows with texts taken from
// their keys, so it has to run before key codes or style keys are relied on. The pointers and
// references handed out point into the tables and hold only while the config lives and its rows
// stay put.
std::shared_ptr<DecorationItemConfig> DecorationItemConfig::Load() {
    return LoadShared<DecorationItemConfig>("DecorationItemConfig");
}

void DecorationItemConfig::AfterLoad() {
    // An authored key code wins; only empty ones take the type's name.
    for (auto& [type, row] : decorationItemDict)
        if (row.KeyCode.empty()) row.KeyCode = Core::EnumUtils::GetName(type);
}

const DecorationItemData* DecorationItemConfig::GetDecorationItemData(DecorationItemType type) const {
    return decorationItemDict.Find(type);
}

DecorationItemType DecorationItemConfig::GetDecorationItemType(std::string_view codeName) const {
    for (auto& [type, row] : decorationItemDict)
        if (row.KeyCode == codeName) return type;
    return DecorationItemType::None;
}

// Rows without a style keep an empty StyleTex, so an empty argument matches the first of those and
// does not give None.
DecorationItemType DecorationItemConfig::GetDecorationItemTypeByStyleTex(std::string_view styleTex) const {
    for (auto& [type, row] : decorationItemDict)
        if (row.StyleTex == styleTex) return type;
    return DecorationItemType::None;
}

const std::vector<Stat>* DecorationItemConfig::GetStats(DecorationItemType type) const {
    const DecorationItemData* row = decorationItemDict.Find(type);
    return row ? &row->Stats : nullptr;
}

const std::string* DecorationItemConfig::GetNameDecoration(std::string_view key) const {
    for (auto& [type, row] : decorationItemDict)
        if (row.KeyCode == key) return &row.Name;
    return nullptr;
}

std::string DecorationItemData::GetTypeDecor() const {
    // For "_Wall_Sign" the loop drops the leading "_", the next "_" is at 4, and "Wall" is
    // returned. Without a further "_" find gives npos and substr keeps the whole rest.
    std::string_view code = KeyCode;
    while (!code.empty() && code.front() == '_') code.remove_prefix(1);
    return std::string(code.substr(0, code.find('_')));
}

std::string DecorationItemData::GetInfoStats() const {
    std::string text;
    for (std::size_t i = 0; i < Stats.size(); ++i) {
        std::string line = Stats[i].Description;
        const std::string value = fmt::format("{}", Stats[i].Value);
        // 7 is the length of "{value}". The search resumes behind the inserted text: "+{value}%"
        // with 2.5 becomes "+2.5%" and goes on from index 4.
        for (std::size_t at = line.find("{value}"); at != std::string::npos;
             at = line.find("{value}", at + value.size()))
            line.replace(at, 7, value);
        // Put before each line but the first, so the text has no trailing break.
        if (i > 0) text += '\n';
        text += line;
    }
    return text;
}

std::shared_ptr<DecorTexMoskConfig> DecorTexMoskConfig::Load() {
    return LoadShared<DecorTexMoskConfig>("DecorTexConfig");
}

void DecorTexMoskConfig::AfterLoad() {
    // The style key is not in Fields, so it stays empty until this runs.
    for (auto& [key, style] : decorTexDict) style._keyStyle = key;
}

const StyleDecorTexData* DecorTexMoskConfig::GetStyleDecorTexData(std::string_view codeNameStyle) const {
    for (auto& [key, style] : decorTexDict)
        if (key == codeNameStyle) return &style;
    return nullptr;
}

// The first entry for the part wins. The result refers into this style and must not outlive it.
const std::string& StyleDecorTexData::MaterialFor(IdDecor part) const {
    for (auto& entry : _decorMatIds)
        if (entry.CodeName == part) return entry.Material;
    return _materialDefault;
}

}  // namespace Game::Config
