/*
 * Holds a graphic's colour, tint and hit flag. A setter that gets a new colour or tint goes
 * through Changed, which raises the version; the hit flag leaves the version alone and tells the
 * world instead.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

// _version and _cache keep their defaults, so a copy starts at version 1.
Graphic::Graphic(const Graphic& other)
    : UiBehaviour(other), _color(other._color), _tint(other._tint), _raycastTarget(other._raycastTarget) {}
Graphic::~Graphic() = default;

void Graphic::Changed(bool layout) {
    ++_version;
    if (layout) SetLayoutDirty();
}

void Graphic::SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    Changed();
}

void Graphic::SetTint(Color tint) {
    if (tint == _tint) return;
    _tint = tint;
    Changed();
}

void BuildGraphicMesh(const Graphic& graphic, MeshBuilder& out) { graphic.BuildMesh(out); }

void Graphic::SetRaycastTarget(bool on) {
    if (on == _raycastTarget) return;
    _raycastTarget = on;
    if (IsAttached()) GetWorld().NoteChange();  // the canvas's lists of what can be hit
}

}  // namespace engine
