// A one-line text entry. A tap focuses it (and places the caret); typed text and the edit keys (backspace,
// delete, left, right, home, end) change it; return, escape or a tap elsewhere ends the editing. The text shows
// in `textLabel` (plain, no markup) and `placeholder` shows while it is empty.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace engine {

class TextField final : public ComponentOf<TextField, Selectable>, public PointerClickHandler {
public:
    enum class ContentType { Standard, Integer, Decimal };

    Weak<Label> textLabel;
    Weak<Label> placeholder;
    ContentType contentType = ContentType::Standard;
    // Most characters (code points) it takes; 0 for no limit.
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // seconds per blink
    Color caretColor{0.15f, 0.15f, 0.2f, 1};
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    bool IsFocused() const { return _focused; }
    // Byte offset of the caret in the text.
    std::size_t CaretPosition() const { return _caret; }
    // Focuses it, as a tap does.
    void Activate();
    // Ends the editing, as return does.
    void Deactivate();

    void OnPointerClick(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

    // Called by the canvas system: the frame's typed text and edit keys while focused.
    void ProcessTyping(const std::string& typed, const std::vector<std::string>& keys);
    void ActivateInput();
    void DeactivateInput();

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;
    void Update() override;

private:
    void Set(std::string text, bool notify);
    bool Accepts(char32_t c, const std::string& text, std::size_t at) const;
    void Show();
    double Now() const;

    std::string _text;
    std::size_t _caret = 0;
    bool _focused = false;
    double _blinkStart = 0;
};

}  // namespace engine
