/*
 * Draws trails and sprites as blended, unlit triangles in world space. Each draw function filters
 * its renderers, builds vertices on the CPU, uploads them to the shared `unlitVertices`, and
 * issues its calls between BeginBlended and EndBlended. Because both refill the same buffer, one
 * must issue its draws before the other uploads. With nothing to show they return before touching
 * GL state.
 */
#include "engine/render/gpu/overlay_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gpu/device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

namespace engine::gpu {

namespace {

std::uint8_t Byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
UnlitVertex Make(Vec3 p, Vec2 uv, Color c) {
    return {{p.x, p.y, p.z}, {uv.x, uv.y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}};
}

void BeginBlended(Device& device, const ViewSetup& view) {
    Program& p = device.Unlit();
    p.Use();
    p.Set("uViewProjection", view.viewProjection);
    p.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // Still hidden by nearer solid things, but writing no depth, so these surfaces do not cut
    // holes in one another.
    glDepthMask(GL_FALSE);
    // Strips and sprites are flat and may be seen from behind, or be mirrored by a negative scale.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(device.UnlitVertexArray());
}

void EndBlended() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace

int DrawTrails(Device& device, const std::vector<TrailRenderer*>& trails, const ViewSetup& view, double now) {
    std::vector<UnlitVertex> vertices;
    std::vector<std::pair<int, int>> strips;  // first vertex, count
    for (const TrailRenderer* t : trails) {
        if (!InMask(view.cullingMask, t->GetNode().Layer())) continue;
        auto strip = t->BuildStrip(view.eye, now);
        // Four vertices are the least that make one quad of a strip.
        if (strip.size() < 4) continue;
        // Recorded before the vertices are added, so it points at the strip's start: strips of 6
        // and 4 give (0, 6) and (6, 4).
        strips.emplace_back(int(vertices.size()), int(strip.size()));
        for (const auto& v : strip) vertices.push_back(Make(v.position, Vec2(v.u, 0.5f), v.color));
    }
    if (strips.empty()) return 0;
    device.unlitVertices.Upload(vertices.data(), vertices.size() * sizeof(UnlitVertex));
    BeginBlended(device, view);
    glBindTexture(GL_TEXTURE_2D, device.WhiteTexture());
    // One call per strip, as a single call would join the end of one trail to the start of the
    // next.
    for (auto [first, count] : strips) glDrawArrays(GL_TRIANGLE_STRIP, first, count);
    EndBlended();
    return int(strips.size());
}

int DrawSprites(Device& device, const std::vector<SpriteRenderer*>& sprites, const ViewSetup& view) {
    struct Item {
        const SpriteRenderer* sprite;
        float distance;
    };
    std::vector<Item> items;
    Frustum frustum(view.viewProjection);
    for (const SpriteRenderer* s : sprites) {
        if (!s->sprite || s->color.a <= 0 || !InMask(view.cullingMask, s->GetNode().Layer())) continue;
        const Node& n = s->GetNode();
        Vec2 size = s->LocalSize() * 0.5f;
        Vec3 scale = glm::abs(n.LossyScale());
        // A sphere that holds the sprite however it is turned: the half diagonal times the largest
        // scale. A 2 by 2 sprite at scale 3 gets about 1.41 * 3 = 4.24.
        float radius = glm::length(size) * std::max({scale.x, scale.y, scale.z});
        if (!frustum.Intersects(n.Position(), radius)) continue;
        items.push_back({s, glm::distance(view.eye, n.Position())});
    }
    if (items.empty()) return 0;
    // Stable, so sprites equal in order and distance keep their given order instead of swapping
    // from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.sprite->sortingOrder != b.sprite->sortingOrder) return a.sprite->sortingOrder < b.sprite->sortingOrder;
        return a.distance > b.distance;
    });
    // Sprites whose screen rectangles do not overlap blend the same in any order: each joins the latest draw
    // of its texture that nothing drawn after it overlaps, so boxes showing a few kinds of icon cost a draw
    // per kind rather than one per change of texture along the back-to-front order.
    struct Run {
        const Texture* texture;
        std::vector<std::size_t> members;
        Vec2 lo{1e30f}, hi{-1e30f};
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SpriteRenderer& s = *items[i].sprite;
        const Texture* texture = s.sprite->texture.get();
        Vec2 lo(1e30f), hi(-1e30f);
        const Mat4 toClip = view.viewProjection * s.GetNode().LocalToWorld();
        const Vec2 h = s.LocalSize() * 0.5f;
        bool behind = false;
        for (Vec2 c : {Vec2(-h.x, -h.y), Vec2(h.x, -h.y), Vec2(h.x, h.y), Vec2(-h.x, h.y)}) {
            const Vec4 p = toClip * Vec4(c, 0, 1);
            if (p.w <= 1e-4f) {
                behind = true;
                break;
            }
            // The rectangles stay in normalised device coordinates, since they are only compared
            // with each other.
            lo = glm::min(lo, Vec2(p) / p.w), hi = glm::max(hi, Vec2(p) / p.w);
        }
        // A corner behind the eye has no usable screen position, so the sprite counts as covering
        // everything and cannot be moved ahead of a run with another texture.
        if (behind) lo = Vec2(-1e30f), hi = Vec2(1e30f);
        std::size_t join = runs.size();
        // Walks from the latest run back. For textures A, B, A, the third sprite joins the first
        // run if it clears B's rectangle; otherwise it starts a third run.
        for (std::size_t r = runs.size(); r-- > 0;) {
            // Tested before the overlap: joining puts the sprite after that run's members, so
            // overlapping them does no harm.
            if (runs[r].texture == texture) {
                join = r;
                break;
            }
            // Any overlap with a later draw keeps the order (rectangles are tested as a whole per run, which
            // can only keep more apart than needed).
            if (lo.x <= runs[r].hi.x && runs[r].lo.x <= hi.x && lo.y <= runs[r].hi.y && runs[r].lo.y <= hi.y) break;
        }
        if (join == runs.size()) runs.push_back({texture, {}});
        Run& run = runs[join];
        run.members.push_back(i);
        // The run's rectangle must grow with each member, or later sprites could slip past one
        // they overlap.
        run.lo = glm::min(run.lo, lo), run.hi = glm::max(run.hi, hi);
    }
    std::vector<UnlitVertex> vertices;
    vertices.reserve(items.size() * 6);
    for (const Run& run : runs)
        for (std::size_t index : run.members) {
            const SpriteRenderer& s = *items[index].sprite;
            const Mat4& m = s.GetNode().LocalToWorld();
            Vec2 h = s.LocalSize() * 0.5f;
            Vec4 uv = s.sprite->uv;
            // Swapping the left and right u mirrors the picture and leaves the corners in place.
            if (s.flipX) std::swap(uv.x, uv.z);
            auto corner = [&](float x, float y, float u, float v) {
                return Make(Vec3(m * Vec4(x, y, 0, 1)), Vec2(u, v), s.color);
            };
            UnlitVertex a = corner(-h.x, -h.y, uv.x, uv.y), b = corner(h.x, -h.y, uv.z, uv.y);
            UnlitVertex c = corner(h.x, h.y, uv.z, uv.w), d = corner(-h.x, h.y, uv.x, uv.w);
            // Two triangles sharing the diagonal a-c.
            for (const UnlitVertex& v : {a, b, c, a, c, d}) vertices.push_back(v);
        }
    device.unlitVertices.Upload(vertices.data(), vertices.size() * sizeof(UnlitVertex));
    BeginBlended(device, view);
    int calls = 0;
    std::size_t first = 0;
    for (const Run& run : runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture->Id() : device.WhiteTexture());
        // `first` counts sprites, six vertices each, and relies on the vertices having been
        // written run by run: runs of 3 and 2 start at 0 and 18.
        glDrawArrays(GL_TRIANGLES, GLint(first * 6), GLsizei(run.members.size() * 6));
        ++calls;
        first += run.members.size();
    }
    EndBlended();
    return calls;
}

}  // namespace engine::gpu
