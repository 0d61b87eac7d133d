/*
 * Looks up icons and runs the notice line, whose timed hide is a coroutine tied to a cancel source
 * that each new notice replaces.
 */
#include "hud/gacha/gacha_hud_view.h"

#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "hud/indicator/notification_controller.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

std::shared_ptr<engine::Sprite> GachaHudView::IconOf(const std::string& keyCode) const {
    // Calling an empty std::function would throw, so a view without an icon source gives a null
    // sprite.
    return iconOf ? iconOf(keyCode) : nullptr;
}

void GachaHudView::SetNotification(const std::string& text) {
    engine::Node* panel = NotificationMessage.Get();
    if (text.empty()) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (engine::Label* label = TextNotification.Get()) label->SetText(text);
    if (panel) panel->SetActive(true);
    // Without this, a notice shown 1.5 seconds after another would vanish after half a second,
    // when the first one's hide came due.
    _notificationCancel.Cancel();
    _notificationCancel = engine::CancelSource();
    HideNotificationLater(_notificationCancel.Token());
}

// Hides the line at once, because the view outlives the show and would otherwise keep the notice
// up.
void GachaHudView::CancelNotification() {
    _notificationCancel.Cancel();
    if (engine::Node* panel = NotificationMessage.Get()) panel->SetActive(false);
}

engine::Task GachaHudView::HideNotificationLater(engine::CancelToken cancel) {
    co_await engine::Delay(kNotificationShowTime, cancel);
    if (engine::Node* panel = NotificationMessage.Get()) panel->SetActive(false);
}

// A weak reference added to the view needs its line here too; the two image lists vary in length
// and are walked cell by cell.
void GachaHudView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(IndicatorViewFree);
    map.Remap(IndicatorViewReward);
    for (auto* button :
         {&CloseButton, &GachaButton, &GachaWatchAdsButtonMain, &ClosePopupReward, &GoToDecorationButton})
        map.Remap(*button);
    map.Remap(PopupReward);
    map.Remap(NotificationMessage);
    for (auto* label : {&PriceGachaButtonMain, &FreeGachaButtonMain, &NameDecoration, &TextMoTa, &TextNotification,
                        &TextCountDownTimeGachaFreeAds})
        map.Remap(*label);
    for (auto* image : {&RewardImage, &RealRewardImage, &BGFreeGacha, &BGNomalGacha}) map.Remap(*image);
    for (auto& image : FakeRewardImage) map.Remap(image);
    for (auto& image : FakePopupImages) map.Remap(image);
    map.Remap(RandomBar);
}

}  // namespace Game::UI::Hud
