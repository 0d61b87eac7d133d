// A ribbon that follows its node through the last `time` seconds of game time, turned to face the camera.
// Width and colour run from the start values at the node to the end values at the tail.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class TrailRenderer final : public ComponentOf<TrailRenderer> {
public:
    struct Point {
        Vec3 position;
        double time;  // game seconds when it was laid
    };

    TrailRenderer();

    float time = 0.5f;        // seconds a point lives, more than 0
    float startWidth = 0.1f;  // metres at the node
    float endWidth = 0;       // metres at the tail
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;  // metres the node moves before a new point is laid
    bool emitting = true;             // false: lays no new points, the old ones still fade

    // Forgets every point (after a jump the trail would streak across).
    void Clear() { _points.clear(); }
    // Oldest first; the last one follows the node while it emits.
    const std::vector<Point>& Points() const { return _points; }
    // The ribbon's vertices as a triangle strip (two a point), facing `eye`. `now` in game seconds.
    struct StripVertex {
        Vec3 position;
        Color color;
        float u;  // 0 at the node, 1 at the tail
    };
    std::vector<StripVertex> BuildStrip(Vec3 eye, double now) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<Point> _points;
};

}  // namespace engine
