/*
 * Edits a short price text one key at a time. A digit, point or backspace key first checks the
 * text's length and the decimal count, then changes both together and ends in Changed, which
 * redraws the label and passes the text on. The count must match the text at all times, since the
 * limits on points and decimals are checked against it and not by searching the text.
 */
#include "hud/price/numpad_contrainer.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Game::UI::Hud {

namespace {
using Self = NumpadContrainer;
// The index is the digit itself, matching the order of _btnNum. A click passes no argument, so
// each key needs a function of its own.
constexpr void (Self::*kDigitKeys[10])() = {&Self::OnClickNum<'0'>, &Self::OnClickNum<'1'>, &Self::OnClickNum<'2'>,
                                            &Self::OnClickNum<'3'>, &Self::OnClickNum<'4'>, &Self::OnClickNum<'5'>,
                                            &Self::OnClickNum<'6'>, &Self::OnClickNum<'7'>, &Self::OnClickNum<'8'>,
                                            &Self::OnClickNum<'9'>};
}  // namespace

void NumpadContrainer::RegisterButtonListener() {
    _countDot = 0;
    if (_isInitialized) return;
    _isInitialized = true;
    for (std::size_t digit = 0; digit < _btnNum.size(); ++digit)
        if (auto* button = _btnNum[digit].Get())
            button->RegisterOnClick(engine::Delegate<>::Bind(this, kDigitKeys[digit]));
    if (auto* button = _btnNumBack.Get()) button->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickBack));
    if (auto* button = _btnNumDot.Get()) button->RegisterOnClick(engine::Delegate<>::Bind(this, &Self::OnClickDot));
}

void NumpadContrainer::SetValue(const std::string& value) {
    valueCurrentPayment = value;
    // Keep the decimal count true to the text, so the key rules hold after it.
    _countDot = 0;
    // The point counts as one, so "1.25" gives 4 - 1 = 3, the value that typing it would have
    // reached.
    if (auto point = value.find('.'); point != std::string::npos) _countDot = std::uint8_t(value.size() - point);
    UpdateTextShowValue();
}

void NumpadContrainer::UpdateTextShowValue() {
    if (auto* label = _textShowValue.Get(); label && label->Text() != valueCurrentPayment)
        label->SetText(valueCurrentPayment);
    if (auto* placeholder = _placeholder.Get()) placeholder->SetActive(valueCurrentPayment.empty());
}

void NumpadContrainer::OnClickDigit(char digit) {
    // With "1.2" the count is 2 and one more digit fits; with "1.25" it is 3 and further digits
    // are refused.
    if (valueCurrentPayment.size() >= kMaxLength || _countDot > kMaxDecimals) return;
    valueCurrentPayment += digit;
    if (_countDot > 0) ++_countDot;
    Changed();
}

void NumpadContrainer::OnClickDot() {
    if (valueCurrentPayment.size() >= kMaxLength || _countDot > 0) return;
    valueCurrentPayment += '.';
    _countDot = 1;
    Changed();
}

void NumpadContrainer::OnClickBack() {
    if (valueCurrentPayment.empty()) return;
    // The count reaches 0 just as the point itself is erased: "1.2" has 2, "1." has 1 and "1" has
    // 0.
    if (_countDot > 0) --_countDot;
    valueCurrentPayment.pop_back();
    Changed();
}

void NumpadContrainer::Changed() {
    UpdateTextShowValue();
    ActionResult(StageResult::VALUE_CHANGE, valueCurrentPayment);
}

void NumpadContrainer::RemapReferences(const engine::CloneMap& map) {
    for (auto& button : _btnNum) map.Remap(button);
    map.Remap(_btnNumBack);
    map.Remap(_btnNumDot);
    map.Remap(_textShowValue);
    map.Remap(_placeholder);
}

}  // namespace Game::UI::Hud
