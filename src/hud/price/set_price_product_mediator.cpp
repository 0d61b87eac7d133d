/*
 * Prices one product while this HUD is shown. Show looks up the product, gets its price entry,
 * hooks itself to the panel and opens it; the panel then calls back to write a price, to ask
 * whether the Enegy is enough and to report OK. The entry is shared with the game data, so a price
 * written here is at once the game's price, while this code saves only at OK or when it makes a
 * new entry. Hide removes the hooks and closes the panel if this show opened it.
 */
#include "hud/price/set_price_product_mediator.h"

#include "engine/core/log.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "progression/quest/quest_tracking.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

using Self = SetPriceProductMediator;

void SetPriceProductMediator::InjectFields(Injection::Injector& inject) {
    inject(_productConfig, _gameManager, _hudManager, _enegyConfig);
}

void SetPriceProductMediator::Show() {
    _isOkClick = true;
    // Leaves before _opened is set, so that a show that found the panel open does not close it in
    // Hide.
    if (SetPriceProductContainer::IsRegister()) return;
    const Config::ProductData* product = _productConfig->GetProductData(_productType);
    SetPriceProductContainer* panel = View().SetPriceProductContainer();
    if (!product || !panel) {
        engine::CurrentLog().Warning("[SetPrice] cannot price {}: {}", Core::EnumUtils::GetName(_productType),
                                     product ? "the view has no panel" : "not in the catalogue");
        View().SetIsActive(false);  // an empty card with no OK would trap the player
        return;
    }

    Domain::GameData& data = _gameManager->Model->GameData();
    if (!data.ProductPrices) data.ProductPrices.emplace();
    // Null entries are skipped, and of several entries for the product the last one is taken, as
    // the loop runs to the end.
    for (const auto& entry : *data.ProductPrices)
        if (entry && entry->ProductType == _productType) _productPriceModel = entry;
    if (!_productPriceModel) {
        // The list and this mediator hold the same object, so later price writes need no copying
        // back.
        _productPriceModel = std::make_shared<Domain::ProductPriceModel>(_productType, product->DefaultPrice);
        data.ProductPrices->push_back(_productPriceModel);
        _gameManager->Model->SaveGameData();
    }
    View().SetModel(_productPriceModel);

    // The hooks go in before ActiveOpenSetPrice, in case the panel calls them while it opens.
    panel->EventOnClickOK = engine::Delegate<int>::Bind(this, &Self::OnSetPriceButtonClick);
    panel->EventOnChangeValue = engine::Delegate<float>::Bind(this, &Self::OnPriceSliderValueChanged);
    panel->EventIsEnoughEnegy = engine::Delegate<int, bool&>::Bind(this, &Self::AnswerIsEnoughEnegy);
    panel->RegisterActionButtonClick();
    panel->RegisterNumPad();
    panel->ActiveOpenSetPrice(*product, _productPriceModel->Price);
    _opened = true;
    auto* tutorial = Level::Modules::TutSystemModule::Instance();
    // Number 7 goes with opening the panel, number 8 with hiding it in Hide.
    if (tutorial && !tutorial->IsFinishTut(7) && tutorial->IsTutorial) {
        tutorial->FinishTutIfOpen(7, true);
        panel->ShowTutDiscription(true, tutorial->GetTutDesSetPriceTable());
    }
}

void SetPriceProductMediator::Hide() {
    SetPriceProductContainer* panel = ViewOrNone() ? ViewOrNone()->SetPriceProductContainer() : nullptr;
    if (!panel) return;
    // Only this mediator's own hooks: a show that found the panel open set none.
    if (panel->EventOnClickOK == engine::Delegate<int>::Bind(this, &Self::OnSetPriceButtonClick))
        panel->EventOnClickOK = {};
    if (panel->EventOnChangeValue == engine::Delegate<float>::Bind(this, &Self::OnPriceSliderValueChanged))
        panel->EventOnChangeValue = {};
    if (panel->EventIsEnoughEnegy == engine::Delegate<int, bool&>::Bind(this, &Self::AnswerIsEnoughEnegy))
        panel->EventIsEnoughEnegy = {};
    // The hooks above are compared and cleared even without _opened; what follows undoes what Show
    // did after setting them. A second Hide stops here too, as the flag is reset at the end.
    if (!_opened) return;
    panel->UnRegisterActionButtonClick();
    auto* tutorial = Level::Modules::TutSystemModule::Instance();
    if (tutorial && !tutorial->IsFinishTut(8) && tutorial->IsTutorial) {
        tutorial->FinishTutIfOpen(8, true);
        panel->ShowTutDiscription(false, "");
    }
    // Hidden some other way than by OK: the panel is closed all the same, or no rack could open it again.
    if (SetPriceProductContainer::IsRegister()) panel->CloseWithoutOk();
    _opened = false;
}

void SetPriceProductMediator::OnSetPriceButtonClick(int enegySub) {
    // A negative amount takes the Enegy away: 5 passed in adds -5. The save below then writes the
    // spent Enegy together with the price held in the entry.
    _gameManager->Model->AddEnegy(-enegySub);
    _gameManager->Model->SaveGameData();
    if (auto* quests = Quest::QuestTracking::Instance())
        quests->UpdateKeyQuestTracking(Quest::KeyQuestTracking::Unique_SetPrice, 1, Quest::QuestStageData::Discovery);
    _hudManager->HideAdditional<SetPriceProductMediator>();
}

void SetPriceProductMediator::OnPriceSliderValueChanged(float value) {
    _isOkClick = false;
    if (!_productPriceModel) return;
    _productPriceModel->Price = value;
    // Comes after the write, so that observers find the new price already in the entry.
    _productPriceModel->SetChanged();
}

int SetPriceProductMediator::GetEnegyNeedChangePrice(float ratioPrice) const {
    return _enegyConfig->GetEnegyNeedChangePriceProduct(ratioPrice);
}

// An exact match is enough: 5 held for 5 needed gives true. Asking spends nothing;
// OnSetPriceButtonClick does that.
bool SetPriceProductMediator::IsEnoughEnegyChangePrice(int enegyNeed) const {
    return _gameManager->Model->GameData().Enegy >= enegyNeed;
}

}  // namespace Game::UI::Hud
