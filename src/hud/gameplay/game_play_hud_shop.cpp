// The gameplay HUD's ways into the shop window: the shop button (store tab) and the two bank buttons by the cash
// and tickets (bank tab).
#include "characters/player/player_controller.h"
#include "characters/player/states/player_checkout_state.h"
#include "foundation/core/sound/sound_manager.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "hud/indicator/notification_controller.h"
#include "menus/shop/shop_container_mediator.h"
#include "menus/shop/shop_gates.h"
#include "services/analytics/analytics_manager.h"
#include "world/hub/game_manager.h"

namespace Game::UI::Hud {

namespace {
constexpr float kShopSoundVolume = 0.7f;
constexpr int kStepOpenShop = 1;

void PlayShopSound() {
    if (auto* sound = Core::SoundManager::Instance())
        sound->PlaySoundFX(Core::SoundFXID::SOUNDFX_Btn_Shop, kShopSoundVolume);
}
}  // namespace

void GamePlayHudMediator::BindShopButtons(bool bind) {
    GamePlayHudView* view = ViewOrNone();
    if (!view) return;
    const auto shop = engine::Delegate<>::Bind(this, &GamePlayHudMediator::OnClickShopContainer);
    const auto bank = engine::Delegate<>::Bind(this, &GamePlayHudMediator::OpenBanking);
    if (ItemIPointBtn* button = view->_shopContainerButton.Get()) {
        button->UnRegisterOnClick(shop);
        if (bind) {
            button->RegisterOnClick(shop);
            button->GetNode().SetActive(true);
        }
    }
    for (auto* weak : {&view->_btnOpenBank, &view->_btnOpenBank2})
        if (ItemIPointBtn* button = weak->Get()) {
            button->UnRegisterOnClick(bank);
            if (bind) {
                button->RegisterOnClick(bank);
                button->GetNode().SetActive(true);
            }
        }
}

// The shop button's dot is the root of the shop's red dots: lit when something new waits inside.
void GamePlayHudMediator::InitShopIndicator() {
    NotificationController* dots = NotificationController::Instance();
    IndicatorView* shopDot = View()._indicatorShopView.Get();
    if (!dots || !shopDot) return;
    dots->SetGameManager(_gameManager.Get());
    dots->Initialized(IndicatorType::Shop, *shopDot);
    dots->CheckShopState(_gameManager.Get(), Level::Modules::TutSystemModule::Instance());
}

void GamePlayHudMediator::OnClickShopContainer() {
    if (Shop::IsTutorialBefore(kStepOpenShop) || Managers::GameManager::IsReplacing()) return;
    PlayShopSound();
    Shop::ShopContainerMediator::OpenWithCart(*_hudManager);
}

void GamePlayHudMediator::OpenBanking() {
    if (!_gameManager->Model->IsFinishAllTutorialBase()) return;
    // Not while serving: the bank would open over the payment in progress.
    if (const auto& player = _gameManager->Player;
        player && player->IsInState<Level::Player::PlayerOnCheckoutDeskState>())
        return;
    Analytics::AnalyticsManager::EventOpenBanking();
    Shop::ShopContainerMediator::Open(*_hudManager)->OnActiveCustom(Shop::ShopContainer::kBank);
    PlayShopSound();
}

}  // namespace Game::UI::Hud
