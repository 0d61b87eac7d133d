// The gameplay HUD shown through the HUD manager over a new game, with every widget its mediator drives as a bare
// node: money, the message lines, the action button, the countdowns, the day's labels and end-day button, the level
// bar; and a level view with a sun and two store lamps.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/clock.h"
#include "engine/loop/routines.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "foundation/config/economy_config.h"
#include "foundation/config/growth_config.h"
#include "foundation/config/license_config.h"
#include "foundation/config/player_config.h"
#include "foundation/config/product_config.h"
#include "foundation/core/timer.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/gameplay/game_play_hud_mediator.h"
#include "world/hub/hub_fixture.h"
#include "world/level/level_view.h"

namespace Game::UI::Hud {

// Builds the gameplay HUD's widgets, a level view and the injection context by hand, then shows
// the HUD through a real HudManager. The screens are built under a sleeping node and woken only
// when the widgets are wired and the services installed. After that a test drives time with Frame
// and Seconds, which move the simulated clock, the engine and the game timer together, and reads
// the results from the view, the mediator or the level view.
class GamePlayHudTest : public Managers::HubFixture {
protected:
    // Pass false to add widgets, configs or a stored clock before the HUD first appears, then call
    // Show. DayClockTest and BoostCountdownTest both do so, and mediator stays null until that
    // call.
    explicit GamePlayHudTest(bool showAtStart = true) {
        engine.AddSystem(std::make_unique<engine::Routines>(engine));
        engine::Node& screens = scene.CreateNode("Hud");
        screens.SetActive(false);  // built asleep, as the screens are
        auto& gameView = screens.AddComponent<GameView>();
        screensNode = &screens;
        gameViewPtr = &gameView;
        engine::Node& node = screens.AddChild("GamePlayHud");
        view = &node.AddComponent<GamePlayHudView>();
        // A HUD needs its node under the screens and its view in this list; a test that brings
        // another HUD, such as the daily report, does both.
        gameView.Huds.push_back(view);
        auto label = [&](engine::Node& parent, const char* name) {
            return &parent.AddChild(name).AddComponent<engine::Label>();
        };
        view->_cashText = label(node, "Cash");
        view->_enegyText = label(node, "Tickets");
        // Fills the view's weak references with a box and its label; the scene owns the nodes.
        // Each box starts hidden, so a test that finds one shown knows the HUD turned it on.
        auto line = [&](const char* name, engine::Weak<engine::Node>& container, engine::Weak<engine::Label>& text) {
            engine::Node& box = node.AddChild(name);
            container = &box;
            text = label(box, "Text");
            box.SetActive(false);
        };
        line("Message", view->_messageContainer, view->_messageText);
        line("Hint", view->_hintMessageContainer, view->_hintMessageText);
        line("Notification", view->_notificationContainer, view->_notificationText);
        view->_centerPoint = &node.AddChild("CenterPoint");
        engine::Node& pad = node.AddChild("Pad");
        view->_groupButtonPad = &pad;
        view->_strokeAllInButton = &pad.AddChild("Ring");
        engine::Node& action = pad.AddChild("AllInButton");
        auto& button = action.AddComponent<engine::Button>();
        // The pointer component does not find its button by itself: the field is set by hand here,
        // and again for the end-day button.
        auto& hold = action.AddComponent<Item2IPointBtn>();
        hold.button = &button;
        view->_allInButton = &hold;
        view->_iconAllInButton = &action.AddChild("Icon").AddComponent<engine::Image>();
        view->_holdingFillImage = &action.AddChild("Fill").AddComponent<engine::Image>();
        // Five separate sprites, so that IconIndex can tell them apart by pointer although they
        // are all blank.
        for (int i = 0; i < 5; ++i) view->_listIconButtonPad.push_back(std::make_shared<engine::Sprite>());
        engine::Node& group = node.AddChild("CountDown");
        view->_parentCoundDown = &group;
        // These boxes hang from the HUD node and not from the group, so hiding the group leaves
        // their own active flags as they were.
        line("Cashier", view->_cashierCountDownTimeContainer, view->_countDownTimeText);
        line("Restocker", view->_restockerCountDownTimeContainer, view->_countDownRestockerTimeText);
        group.SetActive(false);

        // The day: its labels, the end-day button, the level bar; the sun and two store lamps.
        view->_dayText = label(node, "Day");
        view->_timeText = label(node, "Time");
        engine::Node& endDay = node.AddChild("EndDay");
        auto& endDayButton = endDay.AddComponent<engine::Button>();
        auto& endDayPoint = endDay.AddComponent<ItemIPointBtn>();
        endDayPoint.button = &endDayButton;
        view->_endDayButton = &endDayPoint;
        view->_txtEndDayBtn = label(endDay, "Text");
        // Starts hidden, so that seeing it means the day's end brought it up.
        endDay.SetActive(false);
        engine::Node& bar = node.AddChild("Experience");
        auto& experience = bar.AddComponent<ExperienceContainer>();
        experience.levelText = label(bar, "Level");
        experience.experienceText = label(bar, "Exp");
        view->_experienceContainer = &experience;
        engine::Node& level = scene.CreateNode("Level");
        // The references are filled first because the level view takes them when it is
        // constructed.
        Level::LevelView::References refs;
        refs.light = &level.AddChild("Sun").AddComponent<engine::Light>(engine::Light::Type::Directional);
        for (int i = 0; i < 2; ++i)
            refs.storeLights.emplace_back(
                &level.AddChild("Lamp").AddComponent<engine::Light>(engine::Light::Type::Point));
        levelView = &level.AddComponent<Level::LevelView>(refs);

        config.HintNotiShowTime = 3;
        // The two colours differ, so the sun's colour tells a test which lighting is on.
        config.DayColor = engine::Color(1, 1, 1);
        config.NightColor = engine::Color(0.2f, 0.3f, 0.6f);
        experienceConfig->ExperienceDatas = {{0}, {100}, {250}, {450}};
        // Kept in a field as well as installed, since tests read product costs from it.
        products = Config::ProductConfig::Load();
        root->Install(std::make_shared<Injection::Injector>(root));
        root->InstallByType<Level::LevelView>(*levelView);
        root->Install(experienceConfig);
        root->Install(Config::DailyReportConfig::Load());
        root->Install(products);
        root->Install(Config::RatingConfig::Load());
        root->Install(licences);
        root->Install(sections);
        root->InstallByType<GameView>(gameView);
        // The hub, config and timer are installed by reference: they are members of the fixture,
        // not objects made for the context.
        root->InstallByType<Managers::GameManager>(*hub);
        root->InstallByType<Config::GameConfig>(config);
        root->InstallByType<Core::Timer>(timer);
        auto manager = std::make_shared<HudManager>();
        root->Install(manager);
        // Comes after the installs above, so that whatever the manager asks the context for is
        // already there.
        root->Get<Injection::Injector>().Inject(*manager);
        // The local shared pointer ends with the constructor; the context keeps the manager alive,
        // and this raw pointer is good for as long as root is.
        hudManager = manager.get();
        // Waking the screens last means that code run on activation finds its widgets and services
        // in place.
        screens.SetActive(true);
        Frame();
        if (showAtStart) Show();
    }

    // Shows the gameplay HUD as the gameplay state does.
    void Show() { mediator = hudManager->ShowAdditional<GamePlayHudMediator>(); }

    // The default step of 1/64 second is exact in binary, so 64 frames make one second without
    // drift. The clock moves first, so that the engine and then the timer both see the new time.
    void Frame(double seconds = 1.0 / 64) {
        // The cast holds only while the base fixture runs its engine on a simulated clock.
        static_cast<engine::SimulatedClock&>(engine.GetClock()).Advance(seconds);
        engine.Frame();
        timer.FrameStep();
    }
    // Rounds to whole frames: 4.2 seconds is 268.8 steps, run as 269. Tests therefore wait a
    // little past a whole second instead of stopping right on it.
    void Seconds(double seconds) {
        for (int i = 0; i < int(std::lround(seconds * 64)); ++i) Frame();
    }
    // Reads the node's own flag and ignores its parents, so a box can count as shown inside a
    // hidden group. The reference must be set, as it is dereferenced unchecked.
    static bool Shown(const engine::Weak<engine::Node>& node) { return node->ActiveSelf(); }
    // Gives the place of the action button's sprite in the pad's list, compared by pointer, or -1
    // when it shows none of them.
    int IconIndex() const {
        for (std::size_t i = 0; i < view->_listIconButtonPad.size(); ++i)
            if (view->_iconAllInButton->GetSprite() == view->_listIconButtonPad[i]) return int(i);
        return -1;
    }

    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    engine::Scene& scene = engine.GetWorld().CreateScene("screens");
    // Uses the engine of the base fixture, which is constructed before this member.
    Core::Timer timer{engine};
    HudManager* hudManager = nullptr;
    GamePlayHudView* view = nullptr;
    // Replaced by each Show, so after hiding and showing again a test reads the new mediator
    // through the same field.
    std::shared_ptr<GamePlayHudMediator> mediator;
    // The scene owns this component, as it does the view and the screens; these pointers only give
    // tests a way in.
    Level::LevelView* levelView = nullptr;
    engine::Node* screensNode = nullptr;
    GameView* gameViewPtr = nullptr;
    std::shared_ptr<Config::ExperienceConfig> experienceConfig = std::make_shared<Config::ExperienceConfig>();
    std::shared_ptr<Config::ProductConfig> products;
    // Left as constructed, with nothing loaded, unlike the products, which come from their own
    // Load.
    std::shared_ptr<Config::LicenseConfig> licences = std::make_shared<Config::LicenseConfig>();
    std::shared_ptr<Config::GrowthConfig> sections = std::make_shared<Config::GrowthConfig>();
};

}  // namespace Game::UI::Hud
