// The mystery box's view: the roll button with its price, the roll-by-ad button with its count and cooldown, a red
// dot on each, the sliding strip of icons that stops on the prize, the reward popup (icon, name, bonus text, a
// button to the decorations) and a short notice line. It lives in the scene for the whole run; the mediator drives
// it from one show to the next hide.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/render/texture.h"
#include "hud/base/base_hud.h"

namespace engine {
class Image;
class Label;
class Node;
class RectTransform;
}  // namespace engine

namespace Game::UI {
class IndicatorView;
class ItemIPointBtn;
}  // namespace Game::UI

namespace Game::UI::Hud {

// A decoration's key code to its picture; set by whoever builds the view.
using DecorationIconSource = std::function<std::shared_ptr<engine::Sprite>(const std::string& keyCode)>;

class GachaHudView final : public engine::ComponentOf<GachaHudView, BaseHud> {
public:
    static constexpr std::chrono::milliseconds kNotificationShowTime{2000};

    // ---- set in the scene
    engine::Weak<IndicatorView> IndicatorViewFree, IndicatorViewReward;
    engine::Weak<ItemIPointBtn> CloseButton, GachaButton, GachaWatchAdsButtonMain, ClosePopupReward,
        GoToDecorationButton;
    engine::Weak<engine::Node> PopupReward;
    engine::Weak<engine::Label> PriceGachaButtonMain, FreeGachaButtonMain, NameDecoration, TextMoTa;
    engine::Weak<engine::Image> RewardImage;
    engine::Weak<engine::Node> NotificationMessage;
    engine::Weak<engine::Label> TextNotification, TextCountDownTimeGachaFreeAds;
    engine::Weak<engine::Image> RealRewardImage;               // the strip's cell of the prize
    std::vector<engine::Weak<engine::Image>> FakeRewardImage;  // the strip's cells before it, first to last
    engine::Weak<engine::RectTransform> RandomBar;             // the strip
    engine::Weak<engine::Image> BGFreeGacha, BGNomalGacha;     // the faces of the ad and roll buttons
    std::vector<engine::Weak<engine::Image>> FakePopupImages;  // shown only while the strip runs
    DecorationIconSource iconOf;

    std::shared_ptr<engine::Sprite> IconOf(const std::string& keyCode) const;
    // An empty text hides the line; another shows it for two seconds, replacing a pending hide.
    void SetNotification(const std::string& text);
    void CancelNotification();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override { _notificationCancel.Cancel(); }

private:
    engine::Task HideNotificationLater(engine::CancelToken cancel);
    engine::CancelSource _notificationCancel;
};

}  // namespace Game::UI::Hud
