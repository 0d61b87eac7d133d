// The look of every screen: one set of rounded, softly shadowed sprites and the widget kit made from them
// (panel, button, tab, row, label, badge, slider, numpad, joystick). Widgets are laid out in 1920×1080
// reference pixels; touch targets are at least 88 of them and no text is smaller than 26.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/ui_types.h"

namespace engine {
class Image;
class Node;
class UiSystem;
}  // namespace engine

namespace content::ui {

enum class Tone { Primary, Secondary, Danger, Quiet };

constexpr float kMinTouch = 88;
constexpr float kSmallText = 28;
constexpr float kBodyText = 34;
constexpr float kTitleText = 46;

class Theme {
public:
    // Needs a current GL context and the UI's fonts. The sprites are made once for the running game and shared by
    // every theme of it (a theme outside a running game makes its own).
    explicit Theme(engine::UiSystem& ui);

    // A screen canvas filling the window.
    engine::Node& ScreenCanvas(engine::Node& parent, const std::string& name, int sortingOrder) const;
    // A box filling its parent, with nothing drawn.
    static engine::Node& FullScreen(engine::Node& parent, const std::string& name);
    // Fills `node` with `color` and makes it take every touch, so nothing behind it gets one.
    static engine::Image& Backdrop(engine::Node& node, engine::Color color);
    // A backdrop of `dim` on `parent` with a panel of `size` in its middle; returns the panel.
    engine::Node& Modal(engine::Node& parent, const std::string& name, engine::Vec2 size, engine::Color dim) const;
    // A box with nothing drawn: for grouping and layout.
    engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vec2 size) const;
    engine::Node& Panel(engine::Node& parent, const std::string& name, engine::Vec2 size) const;
    engine::Node& Label(engine::Node& parent, const std::string& name, const std::string& text, float size = kBodyText,
                        engine::Color color = engine::Color::Hex(0x34302b),
                        engine::TextAnchor align = engine::TextAnchor::MiddleCenter) const;
    engine::Node& Button(engine::Node& parent, const std::string& name, const std::string& text, engine::Vec2 size,
                         Tone tone = Tone::Primary) const;
    engine::Node& Tab(engine::Node& parent, const std::string& name, const std::string& text, engine::Vec2 size) const;
    engine::Node& Row(engine::Node& parent, const std::string& name, engine::Vec2 size) const;
    engine::Node& Badge(engine::Node& parent, const std::string& name, const std::string& text) const;
    engine::Node& Slider(engine::Node& parent, const std::string& name, engine::Vec2 size) const;
    // Keys 1..9, ".", 0 and delete in a 3 by 4 grid; each key a button named "Key<face>" ("KeyDot", "KeyDelete").
    engine::Node& Numpad(engine::Node& parent, const std::string& name, float keySize = 120) const;
    // The movement joystick: a ring with a knob, in a larger touch area; returns the area.
    engine::Node& JoystickArea(engine::Node& parent, const std::string& name, float areaSize, float ringSize) const;

    // Places a box by anchor (both corners at `anchor`), pivot and offset in reference pixels.
    static void Place(engine::Node& node, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 offset);

private:
    // A sliced image of `sprite` filling `node`, grown by the sprite's shadow margin.
    engine::Node& Back(engine::Node& node, const engine::RoundedSprite& sprite, engine::Color tint) const;

    struct Sprites {
        engine::RoundedSprite panel, button, tab, row, badge, track, circle, ring;
    };
    static std::shared_ptr<const Sprites> MakeSprites();
    static std::shared_ptr<const Sprites> SharedSprites();

    engine::UiSystem& _ui;
    std::shared_ptr<const Sprites> _sprites;
};

// A sliced image of `sprite` filling `node`, grown by the sprite's shadow margin, that takes no touch: the face of
// a widget whose touch belongs to another graphic.
engine::Image& PlainBack(engine::Node& node, const engine::RoundedSprite& sprite, engine::Color tint,
                         const char* name = "Back");

}  // namespace content::ui
