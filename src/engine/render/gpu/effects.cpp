/*
 * Runs screen passes over a finished picture: ambient occlusion, edge smoothing and outlines.
 * Outlines take two calls around the drawing of the world: PrepareOutlines sorts them into groups
 * and draws group i's silhouettes into the device's mask i, then FinishOutlines reads that mask by
 * the same index. A plan therefore holds only until the next PrepareOutlines on that device
 * redraws the masks. The passes that draw leave depth testing on and blending off.
 */
#include "engine/render/gpu/effects.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gpu/device.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"

namespace engine::gpu {

void ApplyOcclusion(Device& device, const Surface& target, const ViewSetup& view, int samples) {
    // At least one pixel each way, since a picture one pixel wide would halve to a target of width
    // 0.
    IVec2 half = glm::max(target.size / 2, IVec2(1));
    device.occlusion.Ensure(half, 1, false);
    device.occlusion.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    Program& ao = device.Occlusion(samples);
    ao.Use();
    glActiveTexture(GL_TEXTURE0);
    // The depth is read while drawing goes to the occlusion target, so the pass does not sample
    // the surface it writes.
    glBindTexture(GL_TEXTURE_2D, target.depthTexture);
    ao.Set("uDepth", 0);
    ao.Set("uProjection", view.projection);
    // For a perspective projection, ndc z = p22 + p32 / z: so z = p32 / (ndc z - p22).
    const Mat4& p = view.projection;
    // glm indexes by column first, so p[3][2] is p32. With p22 = 2 and p32 = -3, a depth of -1
    // gives z = 1 and a depth of 1 gives z = 3.
    ao.Set("uDepthToZ", Vec2(p[3][2], p[2][2]));
    // The inverse of the projection's scales is the tangent of half the view angle across and up:
    // a scale of 2 gives 0.5.
    ao.Set("uTanHalf", Vec2(1.f / p[0][0], 1.f / p[1][1]));
    ao.Set("uRadius", 0.35f);
    ao.Set("uStrength", 0.85f);
    device.DrawFullScreen();

    // Multiply the picture by the blurred occlusion.
    target.Bind();
    Program& apply = device.OcclusionApply();
    apply.Use();
    glBindTexture(GL_TEXTURE_2D, device.occlusion.ColorTexture());
    apply.Set("uOcclusion", 0);
    apply.Set("uTexel", Vec2(1.f / float(half.x), 1.f / float(half.y)));
    glEnable(GL_BLEND);
    // Colour becomes source times destination, so occlusion 0.5 over 0.8 leaves 0.4. The alpha
    // factors keep the picture's own alpha.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    device.DrawFullScreen();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// `from` and `to` must be different surfaces, because GL leaves sampling a texture while drawing
// into it undefined.
void SmoothEdges(Device& device, const Surface& from, const Surface& to) {
    to.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    Program& smooth = device.Smooth();
    smooth.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.colorTexture);
    smooth.Set("uPicture", 0);
    // One texel of the source, not of `to`, so the shader's steps stay on source pixels when the
    // picture is scaled.
    smooth.Set("uTexel", Vec2(1.f / float(from.size.x), 1.f / float(from.size.y)));
    device.DrawFullScreen();
    glEnable(GL_DEPTH_TEST);
}

namespace {

// The renderers under an outline, drawn one instance each from extraInstances.
int DrawFlat(Device& device, const std::vector<MeshRenderer*>& renderers, const std::vector<Instance>& instances) {
    device.extraInstances.Upload(instances.data(), instances.size() * sizeof(Instance));
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // The two lists run in parallel: renderer i reads its matrix at byte i * 48, so renderer 2
        // starts at 96. The offset stands in for a base instance, which ES 3.0 draws lack.
        renderers[i]->GetMesh()->Bind(device.extraInstances.Id(), i * sizeof(Instance));
        renderers[i]->GetMesh()->DrawInstanced(1);
    }
    return int(renderers.size());
}

// Folds one value into a running hash. The shifted copies of `h` make the order count, and
// unsigned overflow simply wraps.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// The group's silhouettes as one mesh in world space (drawn through one identity instance), made again only
// when one of its renderers moves or changes: one draw for the mask however many parts the outlined things have.
Mesh& MaskMesh(std::pair<std::uint64_t, std::shared_ptr<Mesh>>& cached, const OutlinePlan::Group& group) {
    std::uint64_t key = 1;
    for (const OutlinePlan::Piece& piece : group.pieces)
        for (const MeshRenderer* r : piece.renderers) {
            // These four values cover what the baked positions depend on: which renderer, where it
            // stands, which mesh it has and that mesh's content. Colour and fill are left out
            // because the merged mesh carries neither.
            key = Mix(key, std::uint64_t(reinterpret_cast<std::uintptr_t>(r)));
            key = Mix(key, r->GetNode().TransformVersion());
            key = Mix(key, std::uint64_t(reinterpret_cast<std::uintptr_t>(r->GetMesh().get())));
            key = Mix(key, r->GetMesh()->Version());
        }
    // Cache slots go by group index, so when groups change places between frames the key differs
    // and the mesh is rebuilt.
    if (cached.second && cached.first == key) return *cached.second;
    MeshData data;
    for (const OutlinePlan::Piece& piece : group.pieces)
        for (std::size_t i = 0; i < piece.renderers.size(); ++i) {
            const MeshData& d = piece.renderers[i]->GetMesh()->Data();
            const Instance& m = piece.instances[i];
            // Indices count from each part's own first vertex, so they are shifted by the vertices
            // already merged: after a part of 24, index 5 becomes 29.
            const auto base = std::uint32_t(data.positions.size());
            // As the flat shader places them: each row of the matrix dotted with the point.
            for (const Vec3& p : d.positions) {
                const Vec4 q(p, 1);
                data.positions.emplace_back(glm::dot(Vec4(m.rows[0][0], m.rows[0][1], m.rows[0][2], m.rows[0][3]), q),
                                            glm::dot(Vec4(m.rows[1][0], m.rows[1][1], m.rows[1][2], m.rows[1][3]), q),
                                            glm::dot(Vec4(m.rows[2][0], m.rows[2][1], m.rows[2][2], m.rows[2][3]), q));
            }
            for (std::uint32_t index : d.indices) data.indices.push_back(base + index);
        }
    data.normals.assign(data.positions.size(), kUp);  // the flat shader reads none
    if (cached.second) {
        // Refills the same Mesh object rather than making a new one, so its setting to let go of
        // data is made only at creation.
        cached.second->SetData(std::move(data));
    } else {
        cached.second = Mesh::Create(std::move(data), "OutlineMask");
        cached.second->LetGoOfDataOnUpload();
    }
    cached.first = key;
    return *cached.second;
}

// The screen rectangle (pixels) of a box, grown by `grow`; false when it is behind the camera.
bool ScreenRect(const Bounds& b, const ViewSetup& view, IVec2 size, float grow, IVec2& lo, IVec2& hi) {
    // Starts inside out, so the first corner sets both ends.
    Vec2 a(1e9f), z(-1e9f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs: i = 5 is +x, -y, +z.
        Vec3 corner = b.center + b.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        Vec4 clip = view.viewProjection * Vec4(corner, 1);
        // Dividing by a w near zero or below would throw the corner far away or mirror it to the
        // wrong side.
        if (clip.w <= 1e-4f) {  // a corner behind the eye: use the whole picture
            a = Vec2(0), z = Vec2(size);
            break;
        }
        // Maps -1..1 to pixels: 0.5 across a width of 800 gives (0.25 + 0.5) * 800 = 600.
        Vec2 p = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(size);
        a = glm::min(a, p), z = glm::max(z, p);
    }
    // `hi` is exclusive, and the extra 1 makes up for the cast cutting off fractions: 10.7 to 20.2
    // grown by 3 becomes 7 to 24. A box off one side of the picture clamps to an empty rectangle
    // and returns false.
    lo = glm::clamp(IVec2(a - grow), IVec2(0), size);
    hi = glm::clamp(IVec2(z + grow + 1.f), IVec2(0), size);
    return hi.x > lo.x && hi.y > lo.y;
}

}  // namespace

void OutlinePlan::Group::AddRect(IVec2 a, IVec2 z) {
    // Overlapping rectangles would draw the line twice where they meet: merge them until none overlap.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const auto [b, y] = rects[i];
            // Strict comparisons let rectangles that only share an edge stay apart, since
            // exclusive high corners mean they share no pixel.
            if (a.x < y.x && b.x < z.x && a.y < y.y && b.y < z.y) {
                // The grown rectangle may now reach ones already passed, so the scan starts over.
                // With 0-10 and 20-30 stored along one axis and the other axis overlapping, adding
                // 8-22 grows to 0-22, then to 0-30.
                a = glm::min(a, b), z = glm::max(z, y);
                rects.erase(rects.begin() + std::ptrdiff_t(i));
                merged = true;
                break;
            }
        }
    }
    rects.emplace_back(a, z);
}

// The first loop only builds the plan; GL drawing starts once the groups are final, because the
// masks are matched to them by index.
OutlinePlan PrepareOutlines(Device& device, IVec2 size, const std::vector<Outline*>& outlines, const ViewSetup& view,
                            float pixelScale) {
    OutlinePlan plan;
    for (const Outline* o : outlines) {
        OutlinePlan::Piece piece;
        Bounds box;
        bool first = true;
        for (MeshRenderer* r : o->GetNode().GetComponentsInChildren<MeshRenderer>()) {
            if (!r->Enabled() || !r->GetMesh() || !InMask(view.cullingMask, r->GetNode().Layer()) ||
                r->GetNode().HiddenInHierarchy())
                continue;
            piece.renderers.push_back(r);
            piece.instances.push_back(ToInstance(r->GetNode().LocalToWorld()));
            // The first box is copied, not merged, so the default Bounds does not count towards
            // the result.
            if (first)
                box = r->WorldBounds(), first = false;
            else
                box.Encapsulate(r->WorldBounds());
        }
        if (piece.renderers.empty()) continue;
        // Clamped before scaling: a width of 12 at scale 2 gives 16 picture pixels, and widths 9
        // and 12 end up equal and can share a group.
        const float width = std::clamp(o->width, 1.f, 8.f) * pixelScale;
        IVec2 lo, hi;
        // The margin leaves room for the line outside the silhouette, plus two pixels.
        if (!ScreenRect(box, view, size, width + 2, lo, hi)) continue;
        auto group = std::find_if(plan.groups.begin(), plan.groups.end(), [&](const OutlinePlan::Group& g) {
            return g.color == o->outlineColor && g.width == width;
        });
        if (group == plan.groups.end()) {
            // The rectangle list starts empty because AddRect below adds this piece's rectangle
            // for new and old groups alike.
            group = plan.groups.insert(plan.groups.end(), {o->outlineColor, width, lo, hi, {}, {}});
        } else {
            group->lo = glm::min(group->lo, lo);
            group->hi = glm::max(group->hi, hi);
        }
        group->AddRect(lo, hi);
        piece.fill = o->fillColor;
        group->pieces.push_back(std::move(piece));
    }
    // Grows only, so a frame with fewer groups keeps the spare masks for later ones.
    if (device.masks.size() < plan.groups.size()) device.masks.resize(plan.groups.size());
    if (device.maskMeshes.size() < plan.groups.size()) device.maskMeshes.resize(plan.groups.size());
    // The merged mask mesh is already in world space, so its single instance must not move it.
    const std::vector<Instance> identity(1, ToInstance(Mat4(1)));
    Program& flat = device.Flat();
    glEnable(GL_CULL_FACE);
    // Without a depth test, parts of a thing cover its mask whatever their order, including where
    // the world will hide them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (std::size_t i = 0; i < plan.groups.size(); ++i) {
        const OutlinePlan::Group& g = plan.groups[i];
        if (!device.masks[i]) device.masks[i] = std::make_unique<Target>();
        device.masks[i]->Ensure(size, 1, false);
        device.masks[i]->Bind();
        // Scissoring limits glClear as well as the draw, so the cost follows the group's rectangle
        // rather than the whole picture.
        glEnable(GL_SCISSOR_TEST);
        glScissor(g.lo.x, g.lo.y, g.hi.x - g.lo.x, g.hi.y - g.lo.y);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        flat.Use();
        flat.Set("uViewProjection", view.viewProjection);
        flat.Set("uColor", Vec4(1));
        bool copyable = true;  // a mesh that let go of its data draws on its own
        // Merging reads vertex data on the CPU, so a single mesh without it sends the whole group
        // down the path of one draw per renderer.
        for (const OutlinePlan::Piece& piece : g.pieces)
            for (const MeshRenderer* r : piece.renderers) copyable = copyable && r->GetMesh()->KeepsData();
        if (copyable) {
            Mesh& mask = MaskMesh(device.maskMeshes[i], g);
            device.extraInstances.Upload(identity.data(), sizeof(Instance));
            mask.Bind(device.extraInstances.Id(), 0);
            mask.DrawInstanced(1);
            // Counts renderers, not draw calls, so both paths report the same number.
            for (const OutlinePlan::Piece& piece : g.pieces) plan.drawn += int(piece.renderers.size());
        } else {
            for (const OutlinePlan::Piece& piece : g.pieces)
                plan.drawn += DrawFlat(device, piece.renderers, piece.instances);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glEnable(GL_DEPTH_TEST);
    return plan;
}

void FinishOutlines(Device& device, const Surface& target, const OutlinePlan& plan, const ViewSetup& view) {
    if (plan.groups.empty()) return;
    target.Bind();
    // The fills tint the visible surface.
    Program& flat = device.Flat();
    glEnable(GL_CULL_FACE);
    for (const OutlinePlan::Group& g : plan.groups)
        for (const OutlinePlan::Piece& piece : g.pieces) {
            if (piece.fill.a <= 0) continue;
            flat.Use();
            flat.Set("uViewProjection", view.viewProjection);
            glEnable(GL_DEPTH_TEST);
            // The fill draws surfaces whose depth is already in the target; GL_LESS would reject
            // them for being equal. Depth writes stay off, as the fill adds no new surface.
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            flat.Set("uColor", piece.fill);
            DrawFlat(device, piece.renderers, piece.instances);
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            glDepthFunc(GL_LESS);
        }
    // A ring around each silhouette: crisp whatever the meshes' normals.
    glDisable(GL_DEPTH_TEST);
    Program& ring = device.Outline();
    ring.Use();
    glActiveTexture(GL_TEXTURE0);
    ring.Set("uMask", 0);
    // This steps by one mask texel only if PrepareOutlines was given the size of this target.
    ring.Set("uTexel", Vec2(1.f / float(target.size.x), 1.f / float(target.size.y)));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    ring.Set("uSize", Vec2(target.size));
    glBindVertexArray(device.EmptyVertexArray());
    constexpr std::size_t kRectsPerDraw = 16;  // the shader's uRects
    for (std::size_t i = 0; i < plan.groups.size(); ++i) {
        const OutlinePlan::Group& g = plan.groups[i];
        glBindTexture(GL_TEXTURE_2D, device.masks[i]->ColorTexture());
        ring.Set("uWidth", g.width);
        ring.Set("uColor", g.color);
        // The rectangles do not overlap, so drawing them together blends each pixel once, as one by one.
        for (std::size_t first = 0; first < g.rects.size(); first += kRectsPerDraw) {
            // 40 rectangles go out as 16, 16 and 8. The loop condition keeps n at 1 or more, so
            // rects[0] below exists.
            const std::size_t n = std::min(kRectsPerDraw, g.rects.size() - first);
            std::vector<Vec4> rects;
            for (std::size_t k = first; k < first + n; ++k) {
                const auto& [lo, hi] = g.rects[k];
                rects.emplace_back(float(lo.x), float(lo.y), float(hi.x), float(hi.y));
            }
            glUniform4fv(ring.Location("uRects"), GLsizei(n), &rects[0].x);
            // Six vertices make the two triangles of a rectangle, with no vertex buffer behind
            // them.
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(n * 6));
        }
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::gpu
