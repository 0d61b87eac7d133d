// The stored settings: one flat JSON object in settings.json, each key naming a whole number, a number or a text.
// Changes stay in memory until Save. A file that is not such an object is moved aside (NAME.damaged) and the
// settings start empty; that is logged.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
public:
    // Loads `file` when it exists.
    explicit Settings(std::filesystem::path file);

    // The stored value, or `fallback` when the key is missing or holds another kind of value. GetFloat also reads
    // whole numbers.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    bool HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

    // Setting a key to what it holds changes nothing.
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    // Writes the file when something changed since the last load or save. False when the write failed: the old
    // file stays and the changes stay pending.
    bool Save();
    bool HasChanges() const { return _dirty; }
    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;
    void Set(std::string_view key, Value value);
    void Load();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;  // sorted keys: the same settings write the same bytes
    bool _dirty = false;
};

}  // namespace engine
