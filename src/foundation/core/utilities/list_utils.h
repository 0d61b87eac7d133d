// List shuffles and copying array edits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "foundation/core/utilities/math_util.h"

namespace Game::Core {

struct ListUtils {
    // Shuffles in place with a generator seeded with MathUtil::Seed(): as the seed stays 0, every list of a
    // given length is put into the same order at every run (the pools' warm-up order relies on it).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::Random random{std::uint64_t(std::uint32_t(MathUtil::Seed()))};
        std::size_t n = list.size();
        while (n > 1) {
            auto k = std::size_t(random.Range(0, int(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

// Arrays grown or shrunk by copying: each returns a new array and leaves the given one alone.
struct ArrayUtils {
    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, T item) {
        auto out = array;
        out.push_back(std::move(item));
        return out;
    }
    template <class T>
    static std::vector<T> AddRange(const std::vector<T>& array, const std::vector<T>& items) {
        auto out = array;
        out.insert(out.end(), items.begin(), items.end());
        return out;
    }
    // Without the first element equal to `item` (a copy when there is none).
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& array, const T& item) {
        auto out = array;
        if (auto it = std::find(out.begin(), out.end(), item); it != out.end()) out.erase(it);
        return out;
    }
    // Throws std::out_of_range for an index outside the array.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
        if (index < 0 || std::size_t(index) >= array.size()) throw std::out_of_range("array index out of range");
        auto out = array;
        out.erase(out.begin() + index);
        return out;
    }
};

}  // namespace Game::Core
