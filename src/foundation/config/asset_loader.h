// Where the configuration assets come from and how they are shared. Every asset is one JSON file in
// assets/config/, named as it is loaded ("GameConfig" is GameConfig.json); the files are built into the program,
// so it runs from any directory. `LoadShared<T>(name)` reads an asset once per running game and hands out the
// same instance after that. A broken asset throws ConfigError naming its file and field.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/per_run.h"

namespace Game::Config {

class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + ": " + (field.empty() ? std::string() : field + ": ") + problem),
          _file(std::move(file)),
          _field(std::move(field)) {}
    // The asset's file name, such as "ProductConfig.json".
    const std::string& File() const { return _file; }
    // The path of the field inside it, such as "ProductDataDict.Apple.CountItem"; empty for the whole file.
    const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

namespace Assets {

// The JSON text of an asset: from the folder set by UseFolder when one is set, else the copy built into the
// program. None when there is no such asset.
std::optional<std::string> Text(std::string_view name);
// Reads assets from `folder` instead of the built-in copies, for the whole process (tests and content
// authoring); an empty path goes back to the built-in copies.
void UseFolder(std::filesystem::path folder);
// The names of the assets built into the program, in name order.
std::vector<std::string> BuiltInNames();

}  // namespace Assets

// Fills `asset` from JSON text: members are matched by field name, absent ones keep their defaults, anything
// else (a member the asset lacks, a wrong type, an unknown enumeration name, a duplicate key) throws ConfigError
// with `file` and the field. Defined for every asset class.
template <class T>
void ReadAsset(T& asset, std::string_view text, const std::string& file);

// Reads asset `name` (throws ConfigError when it is missing or broken) and runs its AfterLoad() when it has one.
template <class T>
std::shared_ptr<T> ReadNamedAsset(std::string_view name) {
    auto text = Assets::Text(name);
    std::string file = std::string(name) + ".json";
    if (!text) throw ConfigError(file, "", "no such configuration asset");
    auto asset = std::make_shared<T>();
    ReadAsset(*asset, *text, file);
    if constexpr (requires { asset->AfterLoad(); }) asset->AfterLoad();
    return asset;
}

// The running game's instance of asset `name`, read on first use.
template <class T>
std::shared_ptr<T> LoadShared(std::string_view name) {
    struct Slot {
        std::shared_ptr<T> asset;
    };
    auto& slot = Core::PerRun<Slot>();
    if (!slot.asset) slot.asset = ReadNamedAsset<T>(name);
    return slot.asset;
}

}  // namespace Game::Config
