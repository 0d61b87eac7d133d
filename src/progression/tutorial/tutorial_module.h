// The step tutorial: plays the steps of a tutorial template from TutorialConfig one after another, each step's
// message on a panel with an optional 3D arrow, and keeps its progress in the stored settings ("Tutorial_<name>"
// is 1 once finished, "Tutorial_<name>_Step" the last finished step, -1 for none). A step ends when a finishing
// hook matches its trigger. It stands ready beside the store's guided tutorial (TutSystemModule), which is the
// one play runs: the level does not add it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/injection.h"
#include "foundation/core/module.h"

namespace engine {
class Animator;
class Label;
class Node;
}  // namespace engine
namespace Game::Core {
class Timer;
}
namespace Game::UI::Hud {
class HudManager;
}

namespace Game::Level::Modules {

class TutorialModuleView final : public engine::ComponentOf<TutorialModuleView> {
public:
    engine::Weak<engine::Node> _tutorialPanel;
    engine::Weak<engine::Label> _tutorialText;
    engine::Weak<engine::Animator> _arrowAnimator;
    engine::Weak<engine::Node> _arrow3D;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Panel and arrow start hidden.
    void Awake() override;
};

class TutorialModule final : public ModuleOf<TutorialModuleView> {
public:
    static constexpr int kSplashPollMs = 1000;

    explicit TutorialModule(TutorialModuleView* view) : ModuleOf(view) {}

    void InjectFields(Injection::Injector& inject) override;
    // Waits while the splash screen shows, then starts the first tutorial of the list not yet finished.
    void Initialize() override;
    void Dispose() override;

    // Selects `name` and shows from its first step not yet finished.
    void StartTutorial(Config::TutorialName name);
    bool IsFinished(Config::TutorialName name) const;
    // The step on screen; none between tutorials or once all are done.
    const Config::TutorialStep* CurrentStep() const;
    int CurrentStepIndex() const { return _step; }

    // ---- finishing hooks: each ends the current step when it is the step's trigger
    void OnPurchasedEntity(std::string_view entityId);
    // A customer finished at the reception; remembered for the locker hook.
    void OnReceptionModuleFinished(int customerId);
    void OnTakeMoneyFromEntity(std::string_view entityId);
    // Matches only the customer the reception hook remembered.
    void OnCustomerUsedLockerFinished(int customerId);
    void OnCleanedEntity(std::string_view entityId);
    void OnUpgradedEntity(std::string_view entityId);

    // The 3D arrow at `at`, playing its "Show" state.
    void ShowArrow(engine::Vec3 at);
    void HideArrow();

private:
    engine::Task StartAfterSplash();
    void ShowStep(int index);
    void FinishStep();
    bool Is(Config::TutorialStepFinishedType type) const;
    static bool SameId(std::string_view given, std::string_view wanted);
    void SetMessage(const std::string& message);

    Injection::Inject<Config::TutorialConfig> _config;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<UI::Hud::HudManager> _hudManager;  // none where no screens run

    const Config::TutorialData* _tutorial = nullptr;
    int _step = -1;
    std::optional<int> _receptionCustomer;
    bool _alive = false;
};

}  // namespace Game::Level::Modules
