/*
 * Lets the player try a style on the store and then keep or drop it. Show takes the confirm box
 * from the view and hooks up its callbacks; InitLoadDataConfirm must follow, since it writes to
 * that box and keeps the item the click handlers act on. Equip moves the bonus stats and saves the
 * key, Cancel restores the saved look, and both then hide the HUD and run AfterClose. The purchase
 * methods at the end stand apart from the preview.
 */
#include "hud/decor/decor_tex_container_hud_mediator.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/checkout/checkout_hud_mediator.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "menus/shop/shop_container.h"
#include "menus/shop/shop_container_mediator.h"
#include "progression/quest/quest_tracking.h"
#include "progression/stats/store_stat_data.h"
#include "progression/styles/decor_tex_module.h"
#include "progression/tutorial/tut_system_module.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

using Config::TypeBackUp;
using Self = DecorTexContainerHudMediator;

namespace {
constexpr int kStepConfirmUseDecor = 23;
}

void DecorTexContainerHudMediator::InjectFields(Injection::Injector& inject) {
    inject(_hudManager, _gameManager, _decorTexModule, _decorationItemConfig);
    // The tutorial module is optional: it is left unset when nothing is bound, so its use in
    // OnClickEquip is guarded.
    if (inject.Bound().Has<Level::Modules::TutSystemModule>()) inject(_tutSystemModule);
}

void DecorTexContainerHudMediator::Show() {
    if (!_gameManager->HoldingProductBoxController.expired()) _gameManager->ChangeStateHoldingBoxGamePad(false);
    _decorTexConfirmContainer = View().DecorTexConfirmContainer.Get();
    DecorTexConfirmContainer* box = _decorTexConfirmContainer.Get();
    if (!box || box->IsShowing) return;
    // The callbacks hold a bare this pointer, so Hide has to clear them before the mediator goes.
    box->CallBackEquip = [this] { OnClickEquip(); };
    box->CallBackCancel = [this] { OnClickCancel(); };
    if (auto checkout = _hudManager->GetHUD<CheckoutHudMediator>()) {
        _checkoutHudMediator = checkout;
        checkout->UpdateDecorMode(true);
    }
    // Unhooking first keeps one handler per button when Show runs again without a Hide in between.
    box->UnInitLoadButton();
    box->InitLoadButton();
    box->GetNode().SetActive(true);
    if (ItemIPointBtn* equip = box->GetbtnEquip())
        Managers::TutorialAnchors::SetFirst(Managers::GameManager::TutAnchors().Tut_BtnConfirmUseDecor,
                                            &equip->GetNode());
}

void DecorTexContainerHudMediator::Hide() {
    // With a product box still in hand its own pad comes back and the main pad is switched off;
    // otherwise the main pad returns.
    if (!_gameManager->HoldingProductBoxController.expired()) {
        _gameManager->ChangeStateHoldingBoxGamePad(true);
        _gameManager->ChangeStateMainGamePad(false);
    } else {
        _gameManager->ChangeStateMainGamePad(true);
    }
    if (DecorTexConfirmContainer* box = _decorTexConfirmContainer.Get()) {
        box->GetNode().SetActive(false);
        box->UnInitLoadButton();
        box->CallBackEquip = nullptr;
        box->CallBackCancel = nullptr;
    }
}

void DecorTexContainerHudMediator::InitLoadDataConfirm(const Config::DecorationItemData& item,
                                                       std::function<void()> callBackEquip) {
    _decorationItemData = item;
    _callBackEquip = std::move(callBackEquip);
    _decorTexModule->PreviewStyle(item.TypeStyle, item.StyleTex);
    if (DecorTexConfirmContainer* box = _decorTexConfirmContainer.Get()) box->UpdateText(item);
}

void DecorTexContainerHudMediator::OnClickEquip() {
    auto self = shared_from_this();  // the hide below drops this mediator
    if (_tutSystemModule && _tutSystemModule->IsCurrentTutExtra(kStepConfirmUseDecor))
        _tutSystemModule->FinishTutExtra(kStepConfirmUseDecor, false);
    // The style the store wears now: a saved key that names no style stands for the default.
    const std::string saved = _decorTexModule->EffectiveKey(_decorationItemData.TypeStyle);
    // Both stat lists are looked up before SaveStyle below; read afterwards, the saved key would
    // already be the new one and the old bonuses would stay.
    const Config::DecorationItemConfig& decorations = *_decorationItemConfig;
    const auto* oldStats = decorations.GetStats(decorations.GetDecorationItemTypeByStyleTex(saved));
    const auto* newStats =
        decorations.GetStats(decorations.GetDecorationItemTypeByStyleTex(_decorationItemData.StyleTex));
    if (auto& stats = _gameManager->StoreStatData) {
        stats->RemoveStatList(oldStats);
        stats->AddStatFromList(newStats);
    }
    _decorTexModule->SaveStyle(_decorationItemData.TypeStyle, _decorationItemData.StyleTex);
    // The opener's callback runs after the new key is saved, and before the box is hidden.
    if (auto callback = _callBackEquip) callback();
    _hudManager->HideAdditional<DecorTexContainerHudMediator>();
    AfterClose();
}

void DecorTexContainerHudMediator::OnClickCancel() {
    auto self = shared_from_this();
    // The preview moved no stats and saved no key, so painting the saved style back is all there
    // is to undo.
    _decorTexModule->BackUpStyle(_decorationItemData.TypeStyle);
    OpenManager();
    _hudManager->HideAdditional<DecorTexContainerHudMediator>();
    AfterClose();
}

void DecorTexContainerHudMediator::AfterClose() {
    if (auto gameplay = _hudManager->GetHUD<GamePlayHudMediator>()) gameplay->CheckRegisterAndShowBtnEndDay();
    // Held weakly since Show, so decor mode ends on the same checkout HUD if it still exists.
    if (auto checkout = _checkoutHudMediator.lock()) checkout->UpdateDecorMode(false);
    _checkoutHudMediator.reset();
}

void DecorTexContainerHudMediator::OpenManager() {
    if (auto shop = Shop::ShopContainerMediator::OpenWithCart(*_hudManager))
        shop->OnActiveCustom(Shop::ShopContainer::kManager);
}

// ---- buying a style here

bool DecorTexContainerHudMediator::IsCanEnoughCondition(const Domain::Money& price, int level) const {
    return IsCanEnoughConditionIntKey(price, level) == 0;
}

// Cash equal to the price is enough. With 50 in cash, a price of 80 and level 3 where 2 is needed,
// cashOk is false and levelOk true, which gives 1; with 100 in cash and level 1 it gives 2.
int DecorTexContainerHudMediator::IsCanEnoughConditionIntKey(const Domain::Money& price, int level) const {
    const Domain::GameData& data = _gameManager->Model->GameData();
    const bool cashOk = Domain::Money::CompareMoney(Domain::Money::ConvertToMoney(data.Cash), price) >= 0;
    const bool levelOk = data.Level >= level;
    if (cashOk && levelOk) return 0;
    if (levelOk) return 1;
    return cashOk ? 2 : 3;
}

void DecorTexContainerHudMediator::BuyDecorTex(std::string_view key) {
    Domain::GameModel& model = *_gameManager->Model;
    auto& owned = model.GameData().DecorationsTextureActive;
    // A key already owned returns before any cash moves, so it is neither paid for nor listed
    // twice.
    if (owned && std::find(owned->begin(), owned->end(), key) != owned->end()) return;
    const float paid = _money.GetMoneyFloatValue();
    // Never into debt: the cash must cover the price.
    if (!IsCanEnoughCondition(_money, 0)) return;
    model.AddCash(-paid);
    if (!owned) owned.emplace();
    owned->emplace_back(key);
    model.SetChanged();
    if (auto* quests = Quest::QuestTracking::Instance()) {
        using Quest::KeyQuestTracking;
        using Quest::QuestStageData;
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_BuyDecoration, 1, QuestStageData::Discovery);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Daily_SpendMoney, paid, QuestStageData::Daily);
        quests->UpdateKeyQuestTrackingCache(KeyQuestTracking::Unique_SpendMoney, paid, QuestStageData::Discovery);
        quests->SendCacheUpdateKeyQuestsTracking();
    }
    // The count is taken after the insertion: a buyer who owned two styles is reported with 3.
    Analytics::AnalyticsManager::EventBuyDecoration(std::string(key), int(owned->size()));
}

}  // namespace Game::UI::Hud
