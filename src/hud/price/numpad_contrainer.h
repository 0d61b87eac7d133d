// The price numpad: ten digits, a point and backspace that build a short price text. The text holds at most six
// characters, one point and two decimals; every accepted key shows the new text and tells the result handler.
// The keys are bound once, at the first RegisterButtonListener, and stay bound for the run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "hud/widgets/item_ipoint.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI::Hud {

class NumpadContrainer final : public engine::ComponentOf<NumpadContrainer> {
public:
    enum class StageResult { VALUE_CHANGE = 0 };
    using ResultHandler = engine::Delegate<StageResult, const std::string&>;

    static constexpr std::size_t kMaxLength = 6;
    static constexpr int kMaxDecimals = 2;

    // ---- authored
    std::array<engine::Weak<ItemIPointBtn>, 10> _btnNum;  // by digit
    engine::Weak<ItemIPointBtn> _btnNumBack, _btnNumDot;
    engine::Weak<engine::Label> _textShowValue;
    engine::Weak<engine::Node> _placeholder;  // optional: shown while nothing is typed

    // Forgets how many decimals were typed; binds the keys on the first call only.
    void RegisterButtonListener();
    void RegisterResultAction(const ResultHandler& handler) { ActionResult = handler; }
    // Replaces the typed text without telling the handler.
    void SetValue(const std::string& value);
    const std::string& Value() const { return valueCurrentPayment; }
    // Writes the typed text to its label when they differ.
    void UpdateTextShowValue();

    // ---- the keys (public so that the buttons can hold them)
    template <char Digit>
    void OnClickNum() {
        OnClickDigit(Digit);
    }
    void OnClickDigit(char digit);
    void OnClickDot();
    void OnClickBack();

    ResultHandler ActionResult;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Changed();

    bool _isInitialized = false;
    std::string valueCurrentPayment;
    // 0 with no point; 1 with a point, and one more for each decimal after it.
    std::uint8_t _countDot = 0;
};

}  // namespace Game::UI::Hud
