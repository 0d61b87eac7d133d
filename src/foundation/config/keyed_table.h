// A catalogue table: rows under keys, kept in the order they were authored. Look-ups scan in that order and the
// first match wins. Row addresses stay put once the table is loaded (configuration is read-only afterwards).
#pragma once

#include <cstddef>
#include <vector>

namespace Game::Config {

template <class K, class V>
class KeyedTable {
public:
    using Key = K;
    using Value = V;
    struct Entry {
        K Key;
        V Value;
    };

    // The row under `key`, or null.
    const V* Find(const K& key) const {
        for (auto& entry : _entries)
            if (entry.Key == key) return &entry.Value;
        return nullptr;
    }
    V* Find(const K& key) {
        for (auto& entry : _entries)
            if (entry.Key == key) return &entry.Value;
        return nullptr;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // Appends a row; a key already present is replaced in place (it keeps its position).
    V& Set(K key, V value) {
        if (V* row = Find(key)) return *row = std::move(value);
        _entries.push_back(Entry{std::move(key), std::move(value)});
        return _entries.back().Value;
    }
    void Clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Game::Config
