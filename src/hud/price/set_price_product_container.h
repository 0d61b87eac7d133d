// The set-price panel: the product's picture and name, its cost, the day's market price (pulsing), the price being
// set and the profit per item. The price moves with the slider (in cents), the +/- buttons (one cent) or the
// numpad, always within the product's minimum and maximum; OK hands it to the panel's hooks, which the set-price
// mediator supplies, and closes the panel.
//
// Whether a panel is open and when the last one closed belong to the running game, not to one panel: a rack reads
// them (CanOpen) before it opens one, so that the tap that pressed OK does not open the panel again.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/config/product_config.h"
#include "hud/price/numpad_contrainer.h"
#include "hud/widgets/item_ipoint.h"

namespace engine {
class Image;
class Label;
class Node;
class Slider;
struct Sprite;
}  // namespace engine

namespace Game::UI::Hud {

class SetPriceProductContainer final : public engine::ComponentOf<SetPriceProductContainer> {
public:
    // The sprite of a product's icon by its configured name; none when there is no such icon.
    using IconLookup = std::function<std::shared_ptr<engine::Sprite>(const std::string& icon)>;

    // Seconds after an OK during which no panel opens.
    static constexpr double kReopenDelay = 0.1;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.7f;

    // ---- authored
    engine::Weak<engine::Image> _iconAvt;
    engine::Weak<engine::Label> _textName, _textValueCost, _textValuePrice, _textValueMarketPrice, _textValueProfit;
    engine::Weak<engine::Label> _textMinPrice, _textMaxPrice;  // optional: the ends of the slider
    engine::Weak<engine::Slider> _sliderPrice;                 // its value is in cents
    engine::Weak<ItemIPointBtn> _btnAdd, _btnSub, _btnOk;
    engine::Weak<engine::Node> parentMarketPrice;  // the group that pulses
    engine::Weak<engine::Node> _tutDesContainer;
    engine::Weak<engine::Label> _textDesTut;
    engine::Weak<NumpadContrainer> _numpadContrainer;
    engine::Color profitColor{0.1f, 0.6f, 0.2f, 1}, lossColor{0.8f, 0.2f, 0.15f, 1};
    IconLookup iconOf;

    // ---- the hooks (the mediator's). Without EventIsEnoughEnegy, OK does nothing.
    // Answers through its second argument whether the energy (the first) is there.
    engine::Delegate<int, bool&> EventIsEnoughEnegy;
    engine::Delegate<int> EventOnClickOK;        // the energy cost of the change
    engine::Delegate<float> EventOnChangeValue;  // the new price in dollars

    // ---- the run's panel state
    static bool IsRegister();
    // Engine time (scaled seconds) of the last OK; far in the past before the first.
    static double TimeCloseSetPrice();
    // No panel is open and the last OK is at least kReopenDelay old.
    static bool CanOpen();

    // Opens the panel for `product` at `priceCurrentSet` dollars.
    void ActiveOpenSetPrice(const Config::ProductData& product, float priceCurrentSet);
    // Slider, +, - and OK; each only when present.
    void RegisterActionButtonClick();
    void UnRegisterActionButtonClick();
    void RegisterNumPad();
    void ShowTutDiscription(bool isActive, const std::string& content);
    // Marks the panel closed without an OK, for a HUD hidden some other way; stamps no closing time.
    void CloseWithoutOk();
    // A price change costs no energy.
    void CheckNeedEnegy() { enegyNeedChange = 0; }
    // Opens the panel on the catalogue's first product at its default price, to look at the panel.
    void Temp();

    // ---- handlers (public so that the widgets can hold them)
    void OnClickAdd() { MoveSlider(+1); }
    void OnClickSub() { MoveSlider(-1); }
    void OnClickOk();
    void HandleOnValueChangeSlider(float value);
    void OnNumpadChanged(NumpadContrainer::StageResult result, const std::string& text);

    // ---- what the panel holds (cents)
    const Config::ProductData& ProductCurrent() const { return _productCurrent; }
    int CurrentPriceCent() const { return currentPriceCent; }
    int CostCent() const { return costCent; }
    int MinPriceCent() const { return minPriceCent; }
    int MaxPriceCent() const { return maxPriceCent; }
    int MarketCent() const { return marketCent; }
    int CurrentProfitCent() const { return currentProfitCent; }
    int DefaultCent() const { return defaultCent; }
    int EnegyNeedChange() const { return enegyNeedChange; }
    bool IsInitFinish() const { return isInitFinish; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDisable() override;

private:
    void RefreshPriceUI();
    void MoveSlider(int cents);
    static void SetText(engine::Label* label, const std::string& text);

    Config::ProductData _productCurrent;
    int currentPriceCent = 0, costCent = 0, minPriceCent = 0, maxPriceCent = 0, marketCent = 0;
    int currentProfitCent = 0, defaultCent = 0;
    int enegyNeedChange = 0;
    bool isInitFinish = false;
    int _sliderConnection = 0;
    engine::Tween _pulse;
};

}  // namespace Game::UI::Hud
