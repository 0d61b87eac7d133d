// Engine-private: the sun's shadow map over a square around the camera, kept in two layers. The resting
// layer holds every caster that has kept still; it is redrawn only when that set or its view changes (a
// caster starts or stops moving, comes or goes, the sun turns, the camera leaves the square's centre cell,
// the size changes). While something moves (or is carried), the live layer is the resting one copied, with
// just the moving casters drawn over it, so one box carried through a full shop redraws one box a frame.
//
// A change the sun cannot see does not redraw the resting layer: goods taken from a shelf or a shopper
// pausing under the roof lie wholly behind what the layer already holds, so it would come out the same.
// Their boxes, then and now, are tested against the layer first (an occlusion query); one sample that
// passes redraws it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/merged_batches.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace engine::gpu {

class Device;

class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    struct Redrawn {
        bool any = false;      // the map that the view reads changed this frame
        bool resting = false;  // the resting layer was drawn again
        int drawCalls = 0;     // draw calls made for it this frame
    };
    // `extent` is the side of the square in metres; `frame` the engine's frame count (to tell resting
    // casters from moving ones).
    Redrawn Update(Device& device, const std::vector<MeshRenderer*>& renderers, Vec3 sunToward, Vec3 eye, int size,
                   float extent, std::int64_t frame);
    void Forget() {
        _viewKey = _liveKey = 0;
        _rests.clear();
    }
    // World to shadow-map coordinates (0..1 on every axis).
    const Mat4& Matrix() const { return _matrix; }
    unsigned Texture() const { return _movers ? _live.texture : _resting.texture; }
    float Texel() const { return _size > 0 ? 1.f / float(_size) : 0.f; }
    // World metres per texel, for the normal offset that keeps surfaces from shadowing themselves.
    float TexelMetres() const { return _size > 0 ? _extent / float(_size) : 0.f; }

private:
    struct Layer {
        unsigned fbo = 0, texture = 0;
        void Ensure(int size);
        void Release();
    };
    // What a still caster was when the resting layer last took it in.
    struct Rest {
        std::uint64_t transform = 0, meshVersion = 0, seen = 0;
        const Mesh* mesh = nullptr;
        Bounds bounds;  // of the mesh it casts with, in the world
    };
    int Draw(Device& device, const std::vector<const MeshRenderer*>& casters, bool still);
    // Takes the still casters in, keeping the boxes of those that came, went or changed in `_changed`.
    void NoteStill();
    // Whether every box in `_changed` lies behind what the resting layer holds.
    bool Unseen(Device& device);

    Layer _resting, _live;
    int _size = 0;
    float _extent = 0;
    bool _movers = false;
    std::uint64_t _viewKey = 0, _liveKey = 0, _restingDraws = 0, _pass = 0;
    std::unordered_map<const MeshRenderer*, Rest> _rests;
    std::vector<Bounds> _changed;
    std::unique_ptr<Mesh> _box;  // a cube from -1 to 1, for the boxes tested
    unsigned _query = 0;
    Mat4 _viewProjection{1}, _matrix{1};
    std::vector<const MeshRenderer*> _still, _moving;
    DrawList _casters;
    MergedBatches _mergedStill, _mergedMoving;
};

}  // namespace engine::gpu
