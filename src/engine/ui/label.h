// Text in a box: a font (the canvas system's default when none), size in canvas units, colour, one of nine
// alignments, wrapping, what to do with text that does not fit (overflow, truncate, ellipsis) or best fit
// between a smallest and largest size, line spacing, and rich-text markup (see rich_text.h) with inline
// sprites from the label's own list. Glyphs are rasterised at the size they are drawn at, so text stays sharp
// at any scale. Setting a value to what it is costs nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

struct LabelCache;

class Label final : public ComponentOf<Label, Graphic> {
public:
    Label();
    Label(const Label& other);
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // The text as it reads on screen, markup removed.
    const std::string& PlainText() const;

    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool on);
    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow);
    // Shrinks (or grows) the text between the two sizes so that it fits the box.
    bool BestFit() const { return _bestFit; }
    float BestFitMin() const { return _bestMin; }
    float BestFitMax() const { return _bestMax; }
    void SetBestFit(bool on, float minSize = 26, float maxSize = 72);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return _richText; }
    void SetRichText(bool on);
    bool Bold() const { return _bold; }
    void SetBold(bool on);
    // Inline sprites for <sprite=N> and <sprite name="...">.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return _sprites; }
    void SetSprites(std::vector<std::shared_ptr<Sprite>> sprites);

    // ---- after layout
    // The layout for the box (sizes after best fit), in the box's space from its lower-left corner.
    const TextLayout& Layout() const;
    // The font size drawn, after best fit.
    float DrawnFontSize() const { return _fontSize * Layout().scale; }

    // A caret before the plain-text byte offset `source`, drawn while `visible`; -1 hides it.
    void SetCaret(int source, bool visible, Color color = {0.1f, 0.1f, 0.1f, 1}, float width = 3);
    // The plain-text offset nearest to a point in the box's space (relative to its pivot).
    std::uint32_t SourceAtLocal(Vec2 local) const;

    float PreferredSize(int axis, float width) const override;

protected:
    void BuildMesh(MeshBuilder& out) const override;

private:
    const ParsedText& Parsed() const;
    TextLayoutSettings Settings() const;
    TextLayout LayoutFor(Vec2 box) const;
    void Relayout();

    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 36;
    TextAnchor _alignment = TextAnchor::MiddleLeft;
    bool _wrap = true;
    TextOverflow _overflow = TextOverflow::Overflow;
    bool _bestFit = false;
    float _bestMin = 26, _bestMax = 72;
    float _lineSpacing = 1;
    bool _richText = true;
    bool _bold = false;
    std::vector<std::shared_ptr<Sprite>> _sprites;
    int _caret = -1;
    bool _caretVisible = false;
    Color _caretColor{0.1f, 0.1f, 0.1f, 1};
    float _caretWidth = 3;
    std::uint64_t _layoutVersion = 1;    // grows with every change that moves glyphs
    std::shared_ptr<LabelCache> _cache;  // not copied
};

}  // namespace engine
