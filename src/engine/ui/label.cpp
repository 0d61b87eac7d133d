/*
 * Lays out a string and draws it as atlas glyphs, inline sprites, strikethroughs and a caret. The
 * data passes through cached stages: Parsed splits the text into styled runs, Layout places them
 * in the current box, and BuildMesh turns the places into quads. Each stage is redone when its key
 * differs, so setters need only raise a version. PreferredSize measures from the same parsed text
 * but keeps its own results, so asking for a size does not disturb the layout.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
constexpr int kMaxGlyphPixels = 384;
}  // namespace

// Every result is stored beside the key it was made for. The const methods can refill it because
// the label holds it through a pointer.
struct LabelCache {
    std::uint64_t parsedKey = 0;
    ParsedText parsed;
    std::uint64_t layoutKey = 0;
    Vec2 layoutBox{-1};
    TextLayout layout;
    std::uint64_t widthKey = 0;
    float preferredWidth = 0;
    std::uint64_t heightKey = 0;
    float heightFor = -1;
    float preferredHeight = 0;
};

Label::Label() : _cache(std::make_shared<LabelCache>()) {}
// The copy gets a cache of its own, since two labels sharing one would overwrite each other's
// results. The caret is not copied.
Label::Label(const Label& other)
    : ComponentOf<Label, Graphic>(other),
      _text(other._text),
      _font(other._font),
      _fontSize(other._fontSize),
      _alignment(other._alignment),
      _wrap(other._wrap),
      _overflow(other._overflow),
      _bestFit(other._bestFit),
      _bestMin(other._bestMin),
      _bestMax(other._bestMax),
      _lineSpacing(other._lineSpacing),
      _richText(other._richText),
      _bold(other._bold),
      _sprites(other._sprites),
      _cache(std::make_shared<LabelCache>()) {}
Label::~Label() = default;

// _layoutVersion is separate from the graphic's version so that a blinking caret, which raises
// just the latter, rebuilds triangles without laying out the text again.
void Label::Relayout() {
    ++_layoutVersion;
    Changed(true);
}

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Relayout();
}

// The sprite list compares by pointer, so a sprite edited in place does not cause a new layout.
#define QV_LABEL_SETTER(Name, field, Type) \
    void Label::Name(Type value) {         \
        if ((field) == value) return;      \
        (field) = std::move(value);        \
        Relayout();                        \
    }
QV_LABEL_SETTER(SetFont, _font, std::shared_ptr<Font>)
QV_LABEL_SETTER(SetFontSize, _fontSize, float)
QV_LABEL_SETTER(SetAlignment, _alignment, TextAnchor)
QV_LABEL_SETTER(SetWrap, _wrap, bool)
QV_LABEL_SETTER(SetOverflow, _overflow, TextOverflow)
QV_LABEL_SETTER(SetLineSpacing, _lineSpacing, float)
QV_LABEL_SETTER(SetRichText, _richText, bool)
QV_LABEL_SETTER(SetBold, _bold, bool)
QV_LABEL_SETTER(SetSprites, _sprites, std::vector<std::shared_ptr<Sprite>>)
#undef QV_LABEL_SETTER

void Label::SetBestFit(bool on, float minSize, float maxSize) {
    if (on == _bestFit && minSize == _bestMin && maxSize == _bestMax) return;
    _bestFit = on;
    _bestMin = minSize;
    // A maximum below the minimum is raised to it, so the search never starts with its limits
    // reversed.
    _bestMax = std::max(minSize, maxSize);
    Relayout();
}

void Label::SetCaret(int source, bool visible, Color color, float width) {
    if (source == _caret && visible == _caretVisible && color == _caretColor && width == _caretWidth) return;
    _caret = source;
    _caretVisible = visible;
    _caretColor = color;
    _caretWidth = width;
    SetVerticesDirty();
}

namespace {
// A key for what the layout depends on outside the label: the label's own changes and the system's fonts.
std::uint64_t Key(std::uint64_t version, const UiSystem* ui, Color color) {
    // The colour takes part because SetColor does not raise _layoutVersion, yet the parsed runs
    // carry the base colour.
    std::uint64_t k = version * 1000003u + (ui ? ui->FontsVersion() : 0);
    return k * 31u + PackColor(color);
}
}  // namespace

const ParsedText& Label::Parsed() const {
    std::uint64_t key = Key(_layoutVersion, Ui(), GetColor());
    if (_cache->parsedKey != key) {
        TextStyle base;
        base.color = GetColor();
        base.size = _fontSize;
        base.bold = _bold;
        _cache->parsed = ParseRichText(_text, base, _richText);
        _cache->parsedKey = key;
    }
    return _cache->parsed;
}

const std::string& Label::PlainText() const { return Parsed().plain; }

TextLayoutSettings Label::Settings() const {
    TextLayoutSettings s;
    const UiSystem* ui = Ui();
    // The label's own font wins over the system's default; with neither, the font is null.
    s.font = _font ? _font : ui ? ui->DefaultFont() : nullptr;
    if (ui) s.fallbacks = ui->FallbackFonts();
    s.alignment = _alignment;
    s.wrap = _wrap;
    s.overflow = _overflow;
    s.lineSpacing = _lineSpacing;
    // This points into the label, so the settings must not outlive it.
    s.sprites = &_sprites;
    return s;
}

TextLayout Label::LayoutFor(Vec2 box) const {
    const ParsedText& parsed = Parsed();
    TextLayoutSettings settings = Settings();
    if (!_bestFit || _fontSize <= 0 || box.x <= 0 || box.y <= 0) return LayoutText(parsed, settings, box);
    // The largest size between the limits at which everything fits.
    TextLayoutSettings measure = settings;
    // The search measures with Overflow whatever the label's mode is; the calls that return a
    // layout use the real mode.
    measure.overflow = TextOverflow::Overflow;
    // The limits become factors of the font size: 10 to 60 on a size of 40 gives 0.25 to 1.5.
    float lo = _bestMin / _fontSize, hi = _bestMax / _fontSize;
    if (LayoutText(parsed, measure, box, hi).fits) return LayoutText(parsed, settings, box, hi);
    // Each step halves the range until it is a quarter of a unit or less: 10 to 60 takes eight
    // steps, leaving about 0.2. `lo` moves only to sizes that fit, but if none did it is still the
    // minimum, which is used even when the text is too large.
    for (int i = 0; i < 10 && hi - lo > 0.25f / _fontSize; ++i) {
        float mid = (lo + hi) * 0.5f;
        (LayoutText(parsed, measure, box, mid).fits ? lo : hi) = mid;
    }
    return LayoutText(parsed, settings, box, lo);
}

const TextLayout& Label::Layout() const {
    RectTransform* rt = GetRectTransform();
    Vec2 box = rt ? rt->Size() : Vec2(0);
    std::uint64_t key = Key(_layoutVersion, Ui(), GetColor());
    // The box is compared as well as the key because it can be resized without any change to the
    // label.
    if (_cache->layoutKey != key || _cache->layoutBox != box) {
        _cache->layout = LayoutFor(box);
        _cache->layoutKey = key;
        _cache->layoutBox = box;
    }
    return _cache->layout;
}

float Label::PreferredSize(int axis, float width) const {
    std::uint64_t key = Key(_layoutVersion, Ui(), GetColor());
    TextLayoutSettings settings = Settings();
    // Asks how large the text would be at its own font size, without best fit's search.
    settings.overflow = TextOverflow::Overflow;
    if (axis == 0) {
        if (_cache->widthKey != key) {
            _cache->preferredWidth = std::ceil(LayoutText(Parsed(), settings, Vec2(0)).size.x);
            _cache->widthKey = key;
        }
        return _cache->preferredWidth;
    }
    // Height depends on the width when wrapping, so the width it was measured for is part of the
    // check; one height is remembered at a time.
    if (_cache->heightKey != key || _cache->heightFor != width) {
        _cache->preferredHeight = std::ceil(LayoutText(Parsed(), settings, Vec2(_wrap ? width : 0, 0)).size.y);
        _cache->heightKey = key;
        _cache->heightFor = width;
    }
    return _cache->preferredHeight;
}

std::uint32_t Label::SourceAtLocal(Vec2 local) const {
    RectTransform* rt = GetRectTransform();
    Vec2 origin = rt ? rt->GetRect().min : Vec2(0);
    // Moves the point from the pivot's space to one that starts at the box's minimum corner, the
    // same origin BuildMesh adds when drawing.
    return SourceAt(Layout(), local - origin, std::uint32_t(PlainText().size()));
}

void Label::BuildMesh(MeshBuilder& out) const {
    const TextLayout& layout = Layout();
    Vec2 origin = out.BoxRect().min;
    Color multiply = out.Multiply();
    auto times = [](Color a, Color b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); };
    float ppu = out.PixelsPerUnit();
    for (const PlacedGlyph& g : layout.glyphs) {
        // Rounds to whole pixels per em, which the atlas uses as a key: size 32 at 1.5 pixels per
        // unit asks for 48.
        int px = int(std::lround(g.size * ppu));
        if (px < 1) continue;
        // Text held up to the camera is drawn from a picture of at most kMaxGlyphPixels, stretched: glyphs that
        // large would crowd the atlas and push out every other sign's.
        const float stretch = px > kMaxGlyphPixels ? float(px) / kMaxGlyphPixels : 1.f;
        // Get may empty a full atlas and so invalidate this reference and the places already used
        // in this loop. The glyph is therefore used before the next call, and the atlas's
        // generation tells that the text must be built again.
        const GlyphAtlas::Glyph& glyph = out.Atlas().Get(g.font, g.glyph, std::min(px, kMaxGlyphPixels), g.bold);
        if (glyph.width <= 0) continue;
        Color c = glyph.color ? Color(1, 1, 1, g.color.a) : g.color;
        // top - height is the picture's bottom edge above the baseline, in picture pixels. With a
        // stretch of 2 and 2 pixels per unit, an edge 20 pixels up lands 20 units above the pen.
        Vec2 corner = origin + g.pen + Vec2(float(glyph.left), float(glyph.top - glyph.height)) * stretch / ppu;
        out.PixelQuad(corner, Vec2(float(glyph.width), float(glyph.height)) * stretch, glyph.uv, times(c, multiply),
                      TextureSlot{nullptr, glyph.page});
    }
    for (const PlacedSprite& s : layout.sprites) {
        if (!s.sprite->texture) continue;
        out.Quad(origin + s.rect.min, origin + s.rect.Max(), s.sprite->uv, times(s.color, multiply),
                 TextureSlot{s.sprite->texture, -1});
    }
    for (const PlacedStrike& s : layout.strikes)
        out.SolidQuad(origin + Vec2(s.x0, s.y - s.thickness * 0.5f), origin + Vec2(s.x1, s.y + s.thickness * 0.5f),
                      times(s.color, multiply));
    // A negative position means there is no caret.
    if (_caret >= 0 && _caretVisible) {
        Vec3 place = CaretPlace(layout, std::uint32_t(_caret));
        float w = _caretWidth * 0.5f;
        // The caret's height is place.z, split around place.y: for 40 it reaches 8.8 below and
        // 31.2 above.
        out.SolidQuad(origin + Vec2(place.x - w, place.y - place.z * 0.22f),
                      origin + Vec2(place.x + w, place.y + place.z * 0.78f), times(_caretColor, multiply));
    }
}

}  // namespace engine
