// Small value types shared by the canvas: rectangles, alignment, padding. Canvas units are reference pixels of
// the canvas (1920×1080 for a screen canvas), x right, y up, origin at the bottom-left.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    static Rect FromMinMax(Vec2 lo, Vec2 hi) { return {lo, hi - lo}; }
    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    bool Empty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    Rect Intersect(const Rect& o) const {
        Vec2 lo = glm::max(min, o.min), hi = glm::min(Max(), o.Max());
        return FromMinMax(lo, glm::max(lo, hi));
    }
    bool Overlaps(const Rect& o) const { return !Intersect(o).Empty(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where content sits inside its box: three rows (upper, middle, lower) of three columns.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
// 0, 0.5 or 1 along x (left to right) for the anchor's column.
inline float AnchorColumn(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
// 0, 0.5 or 1 from the top (upper, middle, lower) for the anchor's row.
inline float AnchorRowFromTop(TextAnchor a) {
    const int row = int(a) / 3;  // the anchors run row by row, three to a row
    return float(row) * 0.5f;
}

// Inner margins in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// A member that a copied component must not carry over (caches, pointers into the source's scene): copying
// gives a fresh default value.
template <class T>
struct Transient {
    T value{};
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) { return *this; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace engine
