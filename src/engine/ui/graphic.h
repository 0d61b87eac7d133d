// Something drawn on a canvas: a colour, a tint set by widget transitions, and whether touches hit it. The
// canvas asks a graphic for its triangles only when it, its box or what it inherits (alpha, clipping, pixel
// size) changed since the last time; setting a value to what it is costs nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_types.h"

namespace engine {

class MeshBuilder;
struct GraphicCache;
class Graphic;
// Engine-private: asks a graphic for its triangles.
void BuildGraphicMesh(const Graphic& graphic, MeshBuilder& out);

class Graphic : public UiBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    ~Graphic() override;

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    // Multiplies the colour; widgets set it for their normal, pressed and disabled looks.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    // Whether touches stop here (a transparent graphic still blocks when this is on).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on);

    // Grows whenever the look changed.
    std::uint64_t Version() const { return _version; }
    void SetVerticesDirty() { ++_version; }

    // The size the content asks for along an axis (0 x, 1 y), in canvas units; negative when it has no opinion.
    // `width` is the box's width, for content whose height depends on it.
    virtual float PreferredSize(int /*axis*/, float /*width*/) const { return -1; }
    // A finer hit test than the box, in the box's space relative to its pivot.
    virtual bool HitTest(Vec2 /*local*/) const { return true; }

protected:
    friend class UiRenderer;
    friend void BuildGraphicMesh(const Graphic& graphic, MeshBuilder& out);
    // Adds this graphic's triangles (in its box's space) to `out`.
    virtual void BuildMesh(MeshBuilder& out) const = 0;
    // Marks the look changed and, when `layout`, asks for a new layout as well.
    void Changed(bool layout = false);

private:
    Color _color{1, 1, 1, 1};
    Color _tint{1, 1, 1, 1};
    bool _raycastTarget = true;
    std::uint64_t _version = 1;
    std::shared_ptr<GraphicCache> _cache;  // triangles from the last build; not copied
};

}  // namespace engine
