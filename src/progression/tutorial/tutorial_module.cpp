/*
 * Plays configured tutorials made of steps, each with a message, an optional game speed and a
 * trigger that ends it. Once the splash screen is gone, the first unfinished tutorial in config
 * order starts. Other code reports player actions through the On... methods, and a report that
 * matches the current step's trigger goes to FinishStep, which saves the progress and shows the
 * next step. Progress is kept in the engine's settings, so a tutorial resumes after its last
 * finished step. Completing one tutorial does not start another here; that waits for the next
 * Initialize.
 */
#include "progression/tutorial/tutorial_module.h"

#include <chrono>

#include "engine/anim/animator.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "foundation/core/timer.h"
#include "foundation/core/utilities/enum_utils.h"
#include "foundation/startup/splash_screen_hud_mediator.h"
#include "hud/base/hud_manager.h"

namespace Game::Level::Modules {

namespace {

using Config::TutorialStepFinishedType;

// None without a running engine or a settings system. Tutorials then still play, but count as
// unfinished and start from step 0.
engine::Settings* Stored() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetWorld().GetSystem<engine::Settings>() : nullptr;
}
// A name "X" is stored under "Tutorial_X", its last finished step under "Tutorial_X_Step". These
// texts are saved data: changing them, or the names they are built from, loses players' progress.
std::string FinishedKey(Config::TutorialName name) { return "Tutorial_" + Core::EnumUtils::GetName(name); }
std::string StepKey(Config::TutorialName name) { return FinishedKey(name) + "_Step"; }

void SetShown(const engine::Weak<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.Get()) n->SetActive(shown);
}

}  // namespace

void TutorialModuleView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_tutorialPanel);
    map.Remap(_tutorialText);
    map.Remap(_arrowAnimator);
    map.Remap(_arrow3D);
}

void TutorialModuleView::Awake() {
    SetShown(_tutorialPanel, false);
    SetShown(_arrow3D, false);
}

void TutorialModule::InjectFields(Injection::Injector& inject) {
    inject(_config, _timer);
    if (inject.Bound().Has<UI::Hud::HudManager>()) inject(_hudManager);
}

void TutorialModule::Initialize() {
    // Set before the wait starts, because the polling loop gives up as soon as it reads false.
    _alive = true;
    StartAfterSplash();
}

void TutorialModule::Dispose() {
    _alive = false;
    // A step may have changed the game speed, and no FinishStep will come to put it back.
    if (_timer) _timer->SetTimeScale(1);
}

engine::Task TutorialModule::StartAfterSplash() {
    std::weak_ptr<Module> weak = weak_from_this();
    auto splashShows = [this] { return _hudManager && _hudManager->IsHUDShowing<UI::Hud::SplashScreenHudMediator>(); };
    while (splashShows()) {
        // Waits in unscaled time, so a slowed or stopped game does not hold up the poll.
        co_await engine::Delay(kSplashPollMs / 1000.0, engine::TimeMode::Unscaled);
        // The module may have been destroyed or disposed during the delay. The weak pointer is
        // tested first, since reading _alive is only valid while the module exists.
        if (weak.expired() || !_alive) co_return;
    }
    for (const auto& tutorial : _config->Tutorials)
        if (!IsFinished(tutorial.Name)) {
            StartTutorial(tutorial.Name);
            break;
        }
}

bool TutorialModule::IsFinished(Config::TutorialName name) const {
    engine::Settings* settings = Stored();
    return settings && settings->GetInt(FinishedKey(name)) == 1;
}

void TutorialModule::StartTutorial(Config::TutorialName name) {
    // _tutorial points into the config's list, so that list must not change while a tutorial runs.
    // If a name occurs twice, the later entry is used.
    _tutorial = nullptr;
    for (const auto& tutorial : _config->Tutorials)
        if (tutorial.Name == name) _tutorial = &tutorial;
    if (_tutorial) ShowStep(0);
}

// None when no tutorial runs or the index is out of range, which is how late reports after the
// last step are ignored.
const Config::TutorialStep* TutorialModule::CurrentStep() const {
    if (!_tutorial || _step < 0 || _step >= int(_tutorial->Steps.size())) return nullptr;
    return &_tutorial->Steps[std::size_t(_step)];
}

// Needs _tutorial set. The stored number is the index of the last finished step, or -1 for none:
// with 2 stored, ShowStep(0) moves on to step 3. With 4 stored in a tutorial of five steps the
// index becomes 5, and the tutorial is closed as finished.
void TutorialModule::ShowStep(int index) {
    engine::Settings* settings = Stored();
    const int done = settings ? settings->GetInt(StepKey(_tutorial->Name), -1) : -1;
    if (index <= done) index = done + 1;  // steps already finished are skipped
    _step = index;
    if (index >= int(_tutorial->Steps.size())) {
        if (settings) {
            settings->SetInt(FinishedKey(_tutorial->Name), 1);
            settings->Save();
        }
        _tutorial = nullptr;
        _step = -1;
        return;
    }
    const Config::TutorialStep& step = _tutorial->Steps[std::size_t(index)];
    SetMessage(step.Message);
    // A speed of 0 or less means the step sets none; the scale then stays at the 1 that FinishStep
    // restored.
    if (step.GameSpeed > 0 && _timer) _timer->SetTimeScale(step.GameSpeed);
}

// Call only while a step is current, as the On... methods ensure through Is. The step is saved
// before ShowStep, which reads that number back, and nothing may use _tutorial afterwards because
// ShowStep clears it at the end.
void TutorialModule::FinishStep() {
    if (_timer) _timer->SetTimeScale(1);
    SetMessage({});
    HideArrow();
    if (engine::Settings* settings = Stored()) {
        settings->SetInt(StepKey(_tutorial->Name), _step);
        settings->Save();
    }
    ShowStep(_step + 1);
}

void TutorialModule::SetMessage(const std::string& message) {
    TutorialModuleView* view = View();
    if (!view) return;
    if (engine::Label* text = view->_tutorialText.Get()) text->SetText(message);
    // An empty message hides the panel, which is how FinishStep clears the screen between steps.
    SetShown(view->_tutorialPanel, !message.empty());
}

// True only when a step is current, so the callers may use CurrentStep() without a null test after
// it in the same condition.
bool TutorialModule::Is(TutorialStepFinishedType type) const {
    const Config::TutorialStep* step = CurrentStep();
    return step && step->TriggerFinished.FinishedTriggerType == type;
}

bool TutorialModule::SameId(std::string_view given, std::string_view wanted) {
    auto trim = [](std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        // Text of blanks only must stop here: first would be npos, and substr throws for a start
        // beyond the end.
        if (first == std::string_view::npos) return std::string_view{};
        return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    };
    wanted = trim(wanted);
    return wanted.empty() || trim(given) == wanted;  // a trigger that names no entity takes any
}

void TutorialModule::OnPurchasedEntity(std::string_view entityId) {
    if (Is(TutorialStepFinishedType::OnPurchasedEntity) &&
        SameId(entityId, CurrentStep()->TriggerFinished.PurchasedEntityID))
        FinishStep();
}

void TutorialModule::OnReceptionModuleFinished(int customerId) {
    // Recorded for every reception, whatever the current step, because a later locker step
    // compares against it. It is set before FinishStep so that the next step already sees this
    // customer.
    _receptionCustomer = customerId;
    if (Is(TutorialStepFinishedType::OnReceptionModuleFinished)) FinishStep();
}

void TutorialModule::OnTakeMoneyFromEntity(std::string_view entityId) {
    if (Is(TutorialStepFinishedType::OnTakeMoneyFromEntity) &&
        SameId(entityId, CurrentStep()->TriggerFinished.TakeMoneyEntityID))
        FinishStep();
}

void TutorialModule::OnCustomerUsedLockerFinished(int customerId) {
    // Only the customer received last counts; another customer leaving a locker does not end the
    // step.
    if (Is(TutorialStepFinishedType::OnCustomerUsedLockerFinished) && _receptionCustomer == customerId) FinishStep();
}

void TutorialModule::OnCleanedEntity(std::string_view entityId) {
    if (Is(TutorialStepFinishedType::OnCleanedEntity) && SameId(entityId, CurrentStep()->TriggerFinished.CleanEntityID))
        FinishStep();
}

void TutorialModule::OnUpgradedEntity(std::string_view entityId) {
    if (Is(TutorialStepFinishedType::OnUpgradedEntity) &&
        SameId(entityId, CurrentStep()->TriggerFinished.UpgradedEntityID))
        FinishStep();
}

void TutorialModule::ShowArrow(engine::Vec3 at) {
    TutorialModuleView* view = View();
    engine::Node* arrow = view ? view->_arrow3D.Get() : nullptr;
    if (!arrow) return;
    arrow->SetPosition(at);
    arrow->SetActive(true);
    if (engine::Animator* animator = view->_arrowAnimator.Get()) animator->Play(engine::Animator::StringToHash("Show"));
}

// FinishStep calls this for every step, whether or not an arrow was shown.
void TutorialModule::HideArrow() {
    if (TutorialModuleView* view = View()) SetShown(view->_arrow3D, false);
}

}  // namespace Game::Level::Modules
