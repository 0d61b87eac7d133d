// The house ad's card: a full-screen veil that swallows touches, a rounded panel with the shop's name, a big
// countdown and a close button. Laid out at 1920×1080 reference pixels.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/online/house_ads.h"

namespace engine {
class Node;
class Label;
class Button;
}  // namespace engine

namespace content::ui {
class Theme;
}

namespace content::services {

class HouseAdCard final : public engine::online::HouseAdCard {
public:
    // Builds the card, hidden, on its own canvas under `parent`.
    HouseAdCard(const ui::Theme& theme, engine::Node& parent, int sortingOrder);
    ~HouseAdCard() override;

    void Open(std::function<void()> close) override;
    void SetSecondsLeft(int seconds) override;
    void Close() override;

private:
    void OnCloseClicked();

    engine::Weak<engine::Node> _canvas;
    engine::Weak<engine::Label> _countdown, _hint, _buttonText;
    engine::Weak<engine::Button> _button;
    std::function<void()> _close;
    int _connection = 0;
    // Stands for this card in the button's listener list, so a click after the card is gone is dropped.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace content::services
