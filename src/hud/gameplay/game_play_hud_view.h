// The overlay that stays on screen for the whole of play: money and tickets, the crosshair with the action button
// and its long-press fill, three message lines (look-at, hint, notification), the staff countdowns, the menu
// buttons and, in debug builds, a frame-rate label. The content builds the widgets and fills the references; the
// gameplay HUD's mediator drives it (the day clock, the end-day button and the level bar too). Money and tickets
// redraw whenever the game model reports a change.
//
// Message lines: the look-at line stays until the next text; the hint and the notification line hide themselves
// `HintShowTime` or `NotificationShowTime` after their latest timed text (engine time, so a paused game keeps
// them). An empty text hides a line at once.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/cancel.h"
#include "engine/loop/task.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/domain/game_model.h"
#include "hud/base/base_hud.h"
#include "hud/gameplay/experience_container.h"
#include "hud/gameplay/projection_container.h"
#include "hud/indicator/notification_controller.h"
#include "hud/layout/top_ui.h"
#include "hud/widgets/item_ipoint.h"

namespace Game::UI::Hud {

class GamePlayHudView final : public engine::ComponentOf<GamePlayHudView, BaseHudWithModel<Domain::GameModel>> {
public:
    // ---- money and tickets: the live set is chosen by the top bar at show (SetTextComponent)
    engine::Weak<engine::Label> _cashText, _enegyText;
    engine::Weak<ItemIPointBtn> _btnOpenBank, _btnOpenBank2;
    engine::Weak<TopUI> _topUI;
    // ---- menu buttons
    engine::Weak<ItemIPointBtn> _developerButton, _settingButton, _shopContainerButton;
    engine::Weak<IndicatorView> _indicatorShopView;  // the shop button's red dot, root of the shop's dots
    engine::Weak<ItemIPointBtn> _endDayButton;       // "End Day" or "Start Next Day", once the day is over
    engine::Weak<engine::Label> _txtEndDayBtn;
    // ---- the day: its number and the clock
    engine::Weak<engine::Label> _dayText, _timeText;
    engine::Weak<ExperienceContainer> _experienceContainer;  // the level bar
    // ---- the action area
    engine::Weak<engine::Node> _centerPoint;     // the crosshair
    engine::Weak<engine::Node> _groupButtonPad;  // the action button with its ring and fill
    engine::Weak<Item2IPointBtn> _allInButton;
    engine::Weak<engine::Image> _iconAllInButton;
    engine::Weak<engine::Node> _strokeAllInButton;  // the highlight ring
    // Default action, closed sign, open sign, self-checkout machine, racks and price tags.
    std::vector<std::shared_ptr<engine::Sprite>> _listIconButtonPad;
    engine::Weak<engine::Image> _holdingFillImage;
    // ---- message lines
    engine::Weak<ProjectionContainer> _projectionContainer;  // the side panels
    engine::Weak<engine::Node> _messageContainer, _hintMessageContainer, _notificationContainer;
    engine::Weak<engine::Label> _messageText, _hintMessageText, _notificationText;
    // ---- countdowns of hired staff
    engine::Weak<engine::Node> _parentCoundDown;
    engine::Weak<engine::Node> _cashierCountDownTimeContainer, _restockerCountDownTimeContainer;
    engine::Weak<engine::Label> _countDownTimeText, _countDownRestockerTimeText;
    // ---- the income boost's countdown, in the same group
    engine::Weak<engine::Node> _buffPriceCountDownTimeContainer;
    engine::Weak<engine::Label> _countDownBuffPriceText;
    // ---- debug builds only
    engine::Weak<engine::Label> _FpsText;  // NOLINT(bugprone-reserved-identifier): the field name the views share

    std::chrono::milliseconds HintShowTime{3000};
    std::chrono::milliseconds NotificationShowTime{3000};

    // The look-at line; empty hides it.
    void SetMessage(const std::string& text);
    // The timed hint line: shows the text and restarts the auto-hide. Empty hides the line and leaves a pending
    // auto-hide pending.
    void SetHintMessage(const std::string& text);
    // The untimed hint line: no auto-hide of its own, and one pending from a timed hint still hides it.
    void SetHintMessage(const std::string& text, const std::function<void(bool)>& callback);
    // The timed notification line, as the timed hint with its own time and auto-hide.
    void SetNotification(const std::string& text);
    // Takes the top bar's live cash and ticket labels and bank buttons.
    void SetTextComponent(engine::Label* cash, engine::Label* enegy, ItemIPointBtn* bank, ItemIPointBtn* bank2);
    void HideHintMessager(bool hide);
    // Lays out the top bar by the banner setting and takes the set of widgets it leaves showing.
    void SetupLayout();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnModelChanged(Domain::GameModel& model) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    static void SetLine(engine::Node* container, engine::Label* label, const std::string& text);
    static void SetShown(engine::Node* node, bool shown);
    engine::Task AutoHide(engine::Weak<engine::Node> container, std::chrono::milliseconds wait,
                          engine::CancelToken cancel);

    engine::CancelSource _hintMessageTokenSource, _notifcationTokenSource;
    bool _isDeveloperMode = false;
    static constexpr double kUpdateRate = 0.5;  // frame-rate label updates per second
    int _frameCount = 0;
    double _dt = 0, _fps = 0;
};

}  // namespace Game::UI::Hud
