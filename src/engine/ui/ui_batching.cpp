#include "engine/ui/ui_batching.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

bool Overlap(const Vec4& a, const Vec4& b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

bool SameRun(const BatchPiece& a, const BatchPiece& b) { return a.texture == b.texture && a.depthTest == b.depthTest; }

// Past this many pieces the pairwise look costs more than the draws it saves: pieces keep their order.
constexpr std::size_t kMaxPieces = 4096;

}  // namespace

Vec4 PieceRect(const std::vector<UiVertex>& vertices, const std::vector<std::uint32_t>& indices, std::uint32_t first,
               std::uint32_t count) {
    Vec4 bounds(1e30f, 1e30f, -1e30f, -1e30f), clip(1e30f, 1e30f, -1e30f, -1e30f);
    for (std::uint32_t i = first; i < first + count; ++i) {
        const UiVertex& v = vertices[indices[i]];
        bounds = Vec4(std::min(bounds.x, v.position.x), std::min(bounds.y, v.position.y),
                      std::max(bounds.z, v.position.x), std::max(bounds.w, v.position.y));
        clip = Vec4(std::min(clip.x, v.clip.x), std::min(clip.y, v.clip.y), std::max(clip.z, v.clip.z),
                    std::max(clip.w, v.clip.w));
    }
    return Vec4(std::max(bounds.x, clip.x), std::max(bounds.y, clip.y), std::min(bounds.z, clip.z),
                std::min(bounds.w, clip.w));
}

void Regroup(const std::vector<BatchPiece>& pieces, const std::vector<std::uint32_t>& source,
             std::vector<std::uint32_t>& out, std::vector<BatchRun>& runs) {
    const std::size_t n = pieces.size();
    // A piece's layer: past every earlier piece it overlaps, sharing the layer only with those of its own run.
    // Two pieces of one layer and different runs then never overlap.
    std::vector<int> layer(n, 0), key(n, 0);
    std::vector<std::size_t> keys;  // the first piece of each distinct run
    for (std::size_t p = 0; p < n; ++p) {
        std::size_t k = 0;
        while (k < keys.size() && !SameRun(pieces[keys[k]], pieces[p])) ++k;
        if (k == keys.size()) keys.push_back(p);
        key[p] = int(k);
        if (n > kMaxPieces) {
            layer[p] = p == 0 ? 0 : layer[p - 1] + (key[p] == key[p - 1] ? 0 : 1);
            continue;
        }
        int l = 0;
        for (std::size_t q = 0; q < p; ++q)
            if (layer[q] + 1 > l && Overlap(pieces[q].rect, pieces[p].rect))
                l = std::max(l, layer[q] + (key[q] == key[p] ? 0 : 1));
        layer[p] = l;
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (layer[a] != layer[b]) return layer[a] < layer[b];
        if (key[a] != key[b]) return key[a] < key[b];
        return a < b;
    });
    // Within a layer the runs may go in any order: the one the layer before ended with goes first.
    for (std::size_t start = 0, previous = std::size_t(-1); start < n;) {
        std::size_t end = start;
        while (end < n && layer[order[end]] == layer[order[start]]) ++end;
        if (previous != std::size_t(-1)) {
            auto from = std::find_if(order.begin() + std::ptrdiff_t(start), order.begin() + std::ptrdiff_t(end),
                                     [&](std::size_t p) { return key[p] == int(previous); });
            auto to = std::find_if(from, order.begin() + std::ptrdiff_t(end),
                                   [&](std::size_t p) { return key[p] != int(previous); });
            std::rotate(order.begin() + std::ptrdiff_t(start), from, to);
        }
        previous = std::size_t(key[order[end - 1]]);
        start = end;
    }
    for (std::size_t p : order) {
        const BatchPiece& piece = pieces[p];
        if (piece.count == 0) continue;
        const auto first = std::uint32_t(out.size());
        out.insert(out.end(), source.begin() + piece.first, source.begin() + piece.first + piece.count);
        if (!runs.empty() && runs.back().texture == piece.texture && runs.back().depthTest == piece.depthTest &&
            runs.back().first + runs.back().count == first)
            runs.back().count += piece.count;
        else
            runs.push_back({piece.texture, piece.depthTest, first, piece.count});
    }
}

}  // namespace engine
