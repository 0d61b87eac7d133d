/*
 * Runs the set-price panel on whole cents, so that limits, profit and single-cent steps are exact.
 * ActiveOpenSetPrice loads a product and its limits; after that the slider, the buttons and the
 * numpad each lead to a new current price, and RefreshPriceUI clamps it, works out the profit and
 * redraws. OnClickOk asks the energy hook first, then reports the price and closes the panel. The
 * open flag and closing time sit in per-run state shared by all panels, while the listeners are
 * connected and dropped by separate calls.
 */
#include "hud/price/set_price_product_container.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/core/per_run.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/money.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {

struct PanelState {
    bool isRegister = false;
    // Minus infinity makes the time since the last OK infinite, so CanOpen does not hold back the
    // first panel of a run.
    double timeCloseSetPrice = -std::numeric_limits<double>::infinity();
};

// Null while no game is running; readers then report a closed panel that was never confirmed.
PanelState* FindState() { return Core::IsRunning() ? &Core::PerRun<PanelState>() : nullptr; }

double Now() {
    const engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetTime().time : 0;
}

int ToCents(float dollars) { return Domain::Money::ConvertToMoney(dollars).GetCentFromMoney(); }

std::string Dollars(int cents) { return "$" + Domain::Money::ConvertCentToMoneyStr(cents); }

// The day's market price when market prices are on, else the catalogue's.
float MarketPriceOf(const Config::ProductData& product) {
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto market = remote ? remote->RemoteMarketConfig() : nullptr;
    auto* hub = Managers::GameManager::Instance();
    // Any missing piece, be it the remote settings, the hub or its model, falls back to the
    // catalogue price.
    if (!market || !market->TurnOnMarketPrice || !hub || !hub->Model) return product.MarketPrice;
    const auto type = Config::ProductConfig::Load()->GetProductType(product.KeyCode);
    return hub->Model->GetMarketPrice(type);
}

}  // namespace

bool SetPriceProductContainer::IsRegister() {
    const PanelState* state = FindState();
    return state && state->isRegister;
}

double SetPriceProductContainer::TimeCloseSetPrice() {
    const PanelState* state = FindState();
    return state ? state->timeCloseSetPrice : -std::numeric_limits<double>::infinity();
}

// After an OK at 10.00 s, a tap at 10.05 s is refused and one at 10.20 s is accepted.
bool SetPriceProductContainer::CanOpen() { return !IsRegister() && Now() - TimeCloseSetPrice() >= kReopenDelay; }

void SetPriceProductContainer::ActiveOpenSetPrice(const Config::ProductData& product, float priceCurrentSet) {
    Core::PerRun<PanelState>().isRegister = true;
    // While this is false the slider handler ignores events, so a value moved by the new range
    // below cannot overwrite the price just loaded.
    isInitFinish = false;
    _productCurrent = product;
    defaultCent = currentPriceCent = ToCents(priceCurrentSet);
    costCent = ToCents(product.Cost);
    minPriceCent = ToCents(product.MinPrice);
    maxPriceCent = ToCents(product.MaxPrice);
    marketCent = ToCents(MarketPriceOf(product));
    if (auto* slider = _sliderPrice.Get()) {
        slider->SetWholeNumbers(true);
        slider->SetRange(float(minPriceCent), float(maxPriceCent));
    }
    enegyNeedChange = 0;

    // One pulse at a time, from the resting size.
    _pulse.Kill();
    if (engine::Node* group = parentMarketPrice.Get()) {
        group->SetLocalScale(engine::Vec3(1));
        _pulse = engine::Scale(*group, kPulseScale, kPulseSeconds)
                     .SetEase(engine::Ease::OutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
    }

    if (auto* icon = _iconAvt.Get()) {
        // An icon that cannot be found hides the picture, so the previous product's icon does not
        // stay on screen.
        auto sprite = iconOf ? iconOf(product.Icon) : nullptr;
        icon->SetSprite(sprite);
        icon->GetNode().SetActive(sprite != nullptr);
    }
    SetText(_textName.Get(), product.Name);
    SetText(_textValueCost.Get(), Dollars(costCent));
    SetText(_textValueMarketPrice.Get(), Dollars(marketCent));
    SetText(_textMinPrice.Get(), Dollars(minPriceCent));
    SetText(_textMaxPrice.Get(), Dollars(maxPriceCent));
    RefreshPriceUI();
    isInitFinish = true;
    // Clears what was typed for the previous product. SetValue does not tell the handler, so the
    // price loaded above stands.
    if (auto* numpad = _numpadContrainer.Get()) numpad->SetValue("");
}

void SetPriceProductContainer::Temp() {
    const auto& products = Config::ProductConfig::Load()->GetProductDataDict().Entries();
    if (!products.empty()) ActiveOpenSetPrice(products.front().Value, products.front().Value.DefaultPrice);
}

void SetPriceProductContainer::RefreshPriceUI() {
    // Without notifying: the price is already decided, the slider only follows it.
    if (auto* slider = _sliderPrice.Get()) slider->SetValueWithoutNotify(float(currentPriceCent));
    // The minimum is applied last and the profit is computed after both limits, so it always
    // belongs to the price shown. With limits of 200 and 500 cents, 900 becomes 500 and 50 becomes
    // 200.
    if (currentPriceCent > maxPriceCent) currentPriceCent = maxPriceCent;
    if (currentPriceCent < minPriceCent) currentPriceCent = minPriceCent;
    currentProfitCent = currentPriceCent - costCent;
    if (auto* profit = _textValueProfit.Get()) {
        SetText(profit, Dollars(currentProfitCent));
        // Breaking even takes the profit colour; a price of 100 against a cost of 120 gives -20
        // and the loss colour.
        profit->SetColor(currentProfitCent < 0 ? lossColor : profitColor);
    }
    SetText(_textValuePrice.Get(), Dollars(currentPriceCent));
}

void SetPriceProductContainer::HandleOnValueChangeSlider(float value) {
    if (!isInitFinish) return;
    currentPriceCent = int(std::trunc(value));
    enegyNeedChange = 0;
    RefreshPriceUI();
}

// The price is not changed here: the slider's change event brings the new value to
// HandleOnValueChangeSlider, so a step needs the slider and its connection. As RefreshPriceUI
// keeps the slider on the current price, a step after typing starts from the typed price.
void SetPriceProductContainer::MoveSlider(int cents) {
    // The slider keeps inside its range and tells only of a real move.
    if (auto* slider = _sliderPrice.Get()) slider->SetValue(slider->Value() + float(cents));
}

void SetPriceProductContainer::OnNumpadChanged(NumpadContrainer::StageResult result, const std::string& text) {
    if (result != NumpadContrainer::StageResult::VALUE_CHANGE) return;
    // A text that reads as no number is 0, which the range raises to the minimum.
    currentPriceCent = text.empty() ? defaultCent : Domain::Money::ConvertToMoney(text).GetCentFromMoney();
    // Only the price is clamped, not the numpad's text. With a minimum of 5 dollars, typing "1"
    // sets 5.00, yet the next key still extends the "1", so "12" can be reached. Erasing
    // everything returns to the price the panel opened with.
    RefreshPriceUI();
}

void SetPriceProductContainer::OnClickOk() {
    // Copies: the mediator drops its hooks while it hides, from inside the last of them.
    const auto isEnoughEnegy = EventIsEnoughEnegy;
    const auto onChangeValue = EventOnChangeValue;
    const auto onClickOk = EventOnClickOK;
    bool enough = false;
    // The answer starts as false, so a hook that is not set counts as a refusal. On a refusal the
    // panel stays open with its listeners in place.
    isEnoughEnegy(enegyNeedChange, enough);
    if (!enough) return;
    const float price = float(currentPriceCent) / 100.f;
    onChangeValue(price);
    // With no market price the ratio means nothing; 0 keeps the journal's number a number.
    const float ratio = marketCent != 0 ? float(currentPriceCent) / float(marketCent) : 0.f;
    Analytics::AnalyticsManager::EventSetPrice(enegyNeedChange, _productCurrent.KeyCode, price, ratio);
    // The listeners go before the last hook, which may hide the panel. After that hook only the
    // per-run state is touched, none of the panel's own fields.
    UnRegisterActionButtonClick();
    onClickOk(enegyNeedChange);
    PanelState& state = Core::PerRun<PanelState>();
    state.isRegister = false;
    state.timeCloseSetPrice = Now();
}

void SetPriceProductContainer::RegisterActionButtonClick() {
    // A connection id of 0 means not connected, so registering twice still leaves one slider
    // handler and a price change is handled once.
    if (auto* slider = _sliderPrice.Get(); slider && _sliderConnection == 0) {
        _sliderConnection =
            slider->onValueChanged.Connect(LifeToken(), [this](float value) { HandleOnValueChangeSlider(value); });
    }
    if (auto* button = _btnAdd.Get())
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &SetPriceProductContainer::OnClickAdd));
    if (auto* button = _btnSub.Get())
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &SetPriceProductContainer::OnClickSub));
    if (auto* button = _btnOk.Get())
        button->RegisterOnClick(engine::Delegate<>::Bind(this, &SetPriceProductContainer::OnClickOk));
}

void SetPriceProductContainer::UnRegisterActionButtonClick() {
    // Resetting the id below makes a second call harmless for the slider, as when CloseWithoutOk
    // follows an OK, and lets the next registration connect again.
    if (auto* slider = _sliderPrice.Get(); slider && _sliderConnection != 0)
        slider->onValueChanged.Disconnect(_sliderConnection);
    _sliderConnection = 0;
    if (auto* button = _btnAdd.Get())
        button->UnRegisterOnClick(engine::Delegate<>::Bind(this, &SetPriceProductContainer::OnClickAdd));
    if (auto* button = _btnSub.Get())
        button->UnRegisterOnClick(engine::Delegate<>::Bind(this, &SetPriceProductContainer::OnClickSub));
    if (auto* button = _btnOk.Get())
        button->UnRegisterOnClick(engine::Delegate<>::Bind(this, &SetPriceProductContainer::OnClickOk));
}

void SetPriceProductContainer::RegisterNumPad() {
    NumpadContrainer* numpad = _numpadContrainer.Get();
    if (!numpad) return;
    numpad->RegisterButtonListener();
    // The handler is assigned at every call, unlike the keys, which the numpad binds once.
    numpad->RegisterResultAction(
        NumpadContrainer::ResultHandler::Bind(this, &SetPriceProductContainer::OnNumpadChanged));
}

void SetPriceProductContainer::ShowTutDiscription(bool isActive, const std::string& content) {
    if (auto* box = _tutDesContainer.Get()) box->SetActive(isActive);
    SetText(_textDesTut.Get(), content);
}

void SetPriceProductContainer::CloseWithoutOk() {
    UnRegisterActionButtonClick();
    if (PanelState* state = FindState()) state->isRegister = false;
}

void SetPriceProductContainer::OnDisable() {
    // The pulse loops without end, so it has to be stopped here. It starts again only through
    // ActiveOpenSetPrice, not by enabling the panel.
    _pulse.Kill();
    if (engine::Node* group = parentMarketPrice.Get()) group->SetLocalScale(engine::Vec3(1));
}

void SetPriceProductContainer::SetText(engine::Label* label, const std::string& text) {
    if (label && label->Text() != text) label->SetText(text);
}

// A widget reference added to the class needs a line here too, or a cloned panel would keep
// pointing at the original's widget.
void SetPriceProductContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_iconAvt);
    map.Remap(_textName);
    map.Remap(_textValueCost);
    map.Remap(_textValuePrice);
    map.Remap(_textValueMarketPrice);
    map.Remap(_textValueProfit);
    map.Remap(_textMinPrice);
    map.Remap(_textMaxPrice);
    map.Remap(_sliderPrice);
    map.Remap(_btnAdd);
    map.Remap(_btnSub);
    map.Remap(_btnOk);
    map.Remap(parentMarketPrice);
    map.Remap(_tutDesContainer);
    map.Remap(_textDesTut);
    map.Remap(_numpadContrainer);
}

}  // namespace Game::UI::Hud
