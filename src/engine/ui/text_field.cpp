/*
 * Edits a line of UTF-8 text held as bytes, with the caret as a byte offset that the edit keys
 * move by whole characters. Activate and Deactivate go through the UiSystem, which holds the one
 * focused field, while ActivateInput and DeactivateInput change the field's own state.
 * ProcessTyping applies typed text and keys to a copy, then stores it through Set. Show pushes
 * text, caret and placeholder to the labels.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts code points:
    // a two-byte letter adds 1.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
// Steps back over continuation bytes to the start of the character before `at`. With a one-byte
// letter followed by a two-byte one, 3 gives 1 and 1 gives 0.
std::size_t PreviousBoundary(const std::string& s, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    return at;
}
std::size_t NextBoundary(const std::string& s, std::size_t at) {
    if (at >= s.size()) return s.size();
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    return at;
}
}  // namespace

void TextField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(textLabel);
    map.Remap(placeholder);
}

double TextField::Now() const {
    Engine* e = GetWorld().GetSystem<Engine>();
    return e ? e->GetTime().unscaledTime : 0.0;
}

void TextField::Set(std::string text, bool notify) {
    if (text == _text) return;
    _text = std::move(text);
    // A shorter text could leave the caret beyond its end.
    _caret = std::min(_caret, _text.size());
    Show();
    if (notify) onValueChanged(_text);
}

void TextField::Show() {
    if (Label* l = textLabel.Get()) {
        l->SetRichText(false);
        l->SetText(_text);
        // The caret shows in the first half of each blink, 0.425 s of 0.85. Setting _blinkStart to
        // the present makes it visible at once.
        bool visible = _focused && std::fmod(Now() - _blinkStart, double(caretBlinkRate)) < caretBlinkRate * 0.5;
        l->SetCaret(_focused ? int(_caret) : -1, visible, caretColor);
    }
    if (Label* p = placeholder.Get()) p->SetEnabled(_text.empty());
}

void TextField::OnUiEnable() {
    Selectable::OnUiEnable();
    Show();
}

void TextField::OnUiDisable() {
    Selectable::OnUiDisable();
    if (_focused)
        if (UiSystem* ui = Ui()) ui->SetFocusedField(nullptr);
}

void TextField::Activate() {
    if (!IsInteractable()) return;
    if (UiSystem* ui = Ui()) ui->SetFocusedField(this);
}

void TextField::Deactivate() {
    if (!_focused) return;
    // When the UiSystem does not hold this field, the field ends its own editing, so onEndEdit is
    // still raised.
    if (UiSystem* ui = Ui(); ui && ui->FocusedField() == this)
        ui->SetFocusedField(nullptr);
    else
        DeactivateInput();
}

void TextField::ActivateInput() {
    _focused = true;
    _caret = _text.size();
    _blinkStart = Now();
    WantCallbacks(kUpdate);
    Show();
}

void TextField::DeactivateInput() {
    if (!_focused) return;
    // Cleared before the signal, so a listener that calls Deactivate returns at once instead of
    // ending the edit twice.
    _focused = false;
    WantCallbacks(0);
    Show();
    onEndEdit(_text);
}

void TextField::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable()) return;
    // Read before Activate, because gaining focus moves the caret to the end.
    bool wasFocused = _focused;
    Activate();
    if (!_focused) return;
    // A tap on the text puts the caret there; the first tap on a field goes to the end.
    Label* l = textLabel.Get();
    RectTransform* rt = l ? l->GetRectTransform() : nullptr;
    Vec2 local;
    if (wasFocused && rt && rt->ScreenToLocal(e.position, local)) _caret = l->SourceAtLocal(local);
    _blinkStart = Now();
    Show();
}

void TextField::Update() {
    if (_focused) Show();
}

bool TextField::Accepts(char32_t c, const std::string& text, std::size_t at) const {
    if (c < 0x20 || c == 0x7F) return false;
    if (characterLimit > 0 && int(CodePoints(text)) >= characterLimit) return false;
    bool digit = c >= '0' && c <= '9';
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::Integer:
            // A minus goes only at the very start and only once: it is taken before "5" but
            // refused after it.
            return digit || (c == '-' && at == 0 && text.find('-') == std::string::npos);
        case ContentType::Decimal:
            return digit || (c == '-' && at == 0 && text.find('-') == std::string::npos) ||
                   (c == '.' && text.find('.') == std::string::npos);
    }
    return false;
}

void TextField::ProcessTyping(const std::string& typed, const std::vector<std::string>& keys) {
    if (!_focused) return;
    // Working on a copy means one onValueChanged at most for the whole batch. Typed text goes in
    // before the keys are applied.
    std::string text = _text;
    std::size_t caret = std::min(_caret, text.size());
    for (std::size_t pos = 0; pos < typed.size();) {
        std::size_t start = pos;
        // DecodeUtf8 moves `pos` past the character, which is what advances this loop, also when
        // the character is refused.
        char32_t c = DecodeUtf8(typed, pos);
        if (!Accepts(c, text, caret)) continue;
        text.insert(caret, typed, start, pos - start);
        caret += pos - start;
    }
    bool end = false;
    for (const std::string& key : keys) {
        if (key == "backspace" && caret > 0) {
            std::size_t from = PreviousBoundary(text, caret);
            text.erase(from, caret - from);
            caret = from;
        } else if (key == "delete" && caret < text.size()) {
            text.erase(caret, NextBoundary(text, caret) - caret);
        } else if (key == "left") {
            caret = PreviousBoundary(text, caret);
        } else if (key == "right") {
            caret = NextBoundary(text, caret);
        } else if (key == "home") {
            caret = 0;
        } else if (key == "end") {
            caret = text.size();
        } else if (key == "return" || key == "keypad enter" || key == "escape") {
            end = true;
        }
    }
    if (caret != _caret) _blinkStart = Now();
    // Stored before Set, so listeners of onValueChanged see the caret that belongs to the new
    // text.
    _caret = caret;
    Set(std::move(text), true);
    // Set does nothing when only the caret moved, so the labels are refreshed here.
    Show();
    // Last, so onEndEdit carries the text with this batch applied.
    if (end) Deactivate();
}

}  // namespace engine
