// A saved table of named counters, in the order the names first appeared, so that the same play writes the
// same file. Quest progress is kept in two of them; they hold a few dozen names, so look-ups are linear.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Domain {

class CounterTable {
public:
    using Entry = std::pair<std::string, double>;

    // The counter of `name`; none when it has no entry.
    const double* Find(std::string_view name) const {
        for (const Entry& e : _entries)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The entry takes the value; a new name is appended.
    void Set(std::string_view name, double value) { Slot(name) = value; }
    // Adds to the entry, or appends the name with the value.
    void Add(std::string_view name, double value) {
        for (Entry& e : _entries)
            if (e.first == name) {
                e.second += value;
                return;
            }
        _entries.emplace_back(std::string(name), value);
    }
    void Clear() { _entries.clear(); }
    std::size_t Size() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    friend bool operator==(const CounterTable&, const CounterTable&) = default;

private:
    double& Slot(std::string_view name) {
        for (Entry& e : _entries)
            if (e.first == name) return e.second;
        return _entries.emplace_back(std::string(name), 0.0).second;
    }
    std::vector<Entry> _entries;
};

}  // namespace Game::Domain
