/*
 * Lays a trail of timed points behind a node and turns them into a strip facing the eye.
 * LateUpdate drops expired points, then moves or adds the newest one, while BuildStrip only reads
 * the list. OnEnable empties the list before enlisting with the world, so a trail switched back on
 * does not join up with its old points.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

TrailRenderer::TrailRenderer() { WantCallbacks(kLateUpdate); }

void TrailRenderer::OnEnable() {
    _points.clear();
    GetWorld().Enlist(this);
}

void TrailRenderer::OnDisable() { GetWorld().Delist(this); }

void TrailRenderer::LateUpdate() {
    const double now = GetWorld().System<Engine>().GetTime().time;
    const double life = std::max(time, 1e-3f);
    std::erase_if(_points, [&](const Point& p) { return now - p.time > life; });
    if (!emitting) return;
    Vec3 here = GetNode().Position();
    // The newest point rides with the node until the node has moved far enough to lay the next one.
    if (_points.size() >= 2 && glm::distance(_points[_points.size() - 2].position, here) < minVertexDistance) {
        _points.back() = {here, now};
        return;
    }
    if (!_points.empty() && _points.back().position == here) {
        _points.back().time = now;
        return;
    }
    // With a spacing of 0.05 and a first point at 0, a step to 0.03 adds a second point, 0.04
    // moves it, and 0.06 leaves it at 0.04 and adds a third.
    _points.push_back({here, now});
}

std::vector<TrailRenderer::StripVertex> TrailRenderer::BuildStrip(Vec3 eye, double now) const {
    std::vector<StripVertex> out;
    if (_points.size() < 2) return out;
    const float life = std::max(time, 1e-3f);
    out.reserve(_points.size() * 2);
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point& p = _points[i];
        Vec3 along =
            i + 1 < _points.size() ? _points[i + 1].position - p.position : p.position - _points[i - 1].position;
        Vec3 side = glm::cross(along, eye - p.position);
        float length = glm::length(side);
        // The cross product vanishes when the eye lies along the segment, so a fixed direction
        // avoids dividing by zero.
        side = length > 1e-6f ? side / length : kRight;
        float age = std::clamp(float(now - p.time) / life, 0.f, 1.f);
        float half = (startWidth + (endWidth - startWidth) * age) * 0.5f;
        Color c = Lerp(startColor, endColor, age);
        out.push_back({p.position + side * half, c, age});
        out.push_back({p.position - side * half, c, age});
    }
    return out;
}

}  // namespace engine
