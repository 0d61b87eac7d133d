/*
 * Keeps the settings in a map between the load in the constructor and an explicit Save. Load sorts
 * each JSON value into int, float or text, or gives up the whole file. The getters only look keys
 * up; Set and DeleteKey change the map and raise _dirty. Save does nothing until that flag is up,
 * and lowers it once the write has succeeded.
 */
#include "engine/storage/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace engine {

namespace {

// A float as the double with the same shortest decimal form, so the file reads 0.1, not 0.100000001490116.
double Widen(float value) {
    // to_chars writes no terminator, so one byte is held back for the zero that strtod needs.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = 0;
    return std::strtod(text, nullptr);
}

}  // namespace

Settings::Settings(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void Settings::Load() {
    JsonFile read = ReadJsonFile(_file);
    // No file is not an error: the map stays empty and nothing is logged.
    if (read.status == JsonFile::Status::Missing) return;
    if (read.status == JsonFile::Status::Unreadable) {
        CurrentLog().Error("cannot read the settings: {}; starting with none", read.error);
        return;
    }
    std::string damage = read.error;
    // A text can parse and still be a list or a bare number; that is handled like one that does
    // not parse.
    if (read.status == JsonFile::Status::Ok && !read.value.is_object()) damage = "not a JSON object";
    if (damage.empty()) {
        // Values go straight into the map, not through Set, so loading does not raise _dirty.
        for (const auto& [key, value] : read.value.items()) {
            // 2147483648 is one past the largest int, so it falls to the next branch and is kept
            // as a float.
            if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max())
                _values[key] = value.get<int>();
            else if (value.is_number())
                // Past a float's range, the nearest float that Save can write again: infinity would be written as
                // null, and the next start would throw the whole file away.
                _values[key] = float(std::clamp(value.get<double>(), double(std::numeric_limits<float>::lowest()),
                                                double(std::numeric_limits<float>::max())));
            else if (value.is_string())
                _values[key] = value.get<std::string>();
            else {
                damage = "the value of \"" + key + "\" is neither a number nor a text";
                break;
            }
        }
    }
    if (damage.empty()) return;
    // Entries read before the bad one go too. _dirty stays false, so Save writes no new file until
    // a setting changes.
    _values.clear();
    auto aside = MoveAside(_file);
    CurrentLog().Warning("the settings file {} is damaged ({}); {}; starting with none", _file.string(), damage,
                         aside ? "moved it to " + aside->string() : std::string("left it in place"));
}

int Settings::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    // A stored float is not rounded: 2.5 read as an int gives the fallback.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    if (auto* v = std::get_if<int>(&it->second)) return float(*v);
    return fallback;
}

std::string Settings::GetString(std::string_view key, std::string fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Settings::Set(std::string_view key, Value value) {
    if (auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
        CurrentLog().Warning("setting \"{}\" not changed: JSON has no place for {}", key, *f);
        return;
    }
    auto it = _values.find(key);
    if (it != _values.end()) {
        // Variants are equal only when the kind matches too, so int 1 over float 1.0 counts as a
        // change.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    _dirty = true;
}

void Settings::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

bool Settings::Save() {
    if (!_dirty) return true;
    // Starting from an object makes empty settings write {}; a default Json would write null,
    // which Load treats as damage.
    Json object = Json::object();
    for (const auto& [key, value] : _values) {
        // The library writes a whole double with a decimal point, so 2.0 loads as a float again
        // and not as an int.
        if (auto* i = std::get_if<int>(&value))
            object[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            object[key] = Widen(*f);
        else
            object[key] = std::get<std::string>(value);
    }
    if (!WriteJsonFile(_file, object)) return false;
    _dirty = false;
    return true;
}

}  // namespace engine
