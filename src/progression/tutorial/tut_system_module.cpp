/*
 * Runs the tutorial as a cycle of start and finish over two configured tables, one of base steps
 * and one of extra steps. StartNextTut and StartNextTutExtra take the first entry the game model
 * does not count as finished, StartTutorial sets up that step's pointer, and ShowRunning records
 * it in KeyTutCurrent and IsTutorial. A finish call takes effect only for that recorded step: it
 * tells the model first, then removes text and pointers, and only then may start the next step.
 * What is finished is asked of the model each time, so the module itself keeps just the running
 * step. Some steps put off running until their target or the needed level is there.
 */
#include "progression/tutorial/tut_system_module.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/config/tutorial_config.h"
#include "foundation/core/per_run.h"
#include "foundation/core/timer.h"
#include "foundation/domain/game_model.h"
#include "hud/base/hud_manager.h"
#include "hud/tutorial/tutorial_hud_mediator.h"
#include "progression/quest/quest_tracking.h"
#include "world/deliver/deliver_module.h"
#include "world/entity/tutorial_object.h"
#include "world/hub/game_manager.h"
#include "world/level/level_view.h"

namespace Game::Level::Modules {

namespace {

using Managers::GameManager;

// One per running game, reached through Core::PerRun, so neither the instance pointer nor the
// event's listeners are shared between two runs.
struct TutStatics {
    TutSystemModule* instance = nullptr;  // not owning: the module clears it when it goes
    Managers::Event<bool, engine::Node*> active3D;
};

TutStatics* Statics() { return Core::IsRunning() ? &Core::PerRun<TutStatics>() : nullptr; }

// A named string rather than a temporary, because StartTutorial keeps a reference to either this
// or a row's text.
const std::string kNoText;

// The first key of `table`, in table order, holding the step number written with two digits.
std::optional<std::string> KeyOf(const Config::TuTDataDict& table, int n) {
    // Padding matters: step 7 looks for "07", which "07_ClickTablePrice" contains, while a bare
    // "7" would also hit "17". The search covers the whole key, so digits inside the name part
    // count as well.
    const std::string digits = fmt::format("{:02}", n);
    for (const auto& entry : table.Entries())
        if (entry.Key.find(digits) != std::string::npos) return entry.Key;
    return std::nullopt;
}

constexpr engine::Vec3 kUp{0, 1, 0};

}  // namespace

TutSystemModule::TutSystemModule(TutSystemModuleView* view) : ModuleOf(view) {
    if (TutStatics* statics = Statics()) statics->instance = this;
}

TutSystemModule::~TutSystemModule() {
    // Clears the pointer only if it is still this module, so a module destroyed after its
    // successor was made does not unregister the successor.
    if (TutStatics* statics = Core::FindPerRun<TutStatics>(); statics && statics->instance == this)
        statics->instance = nullptr;
}

TutSystemModule* TutSystemModule::Instance() {
    TutStatics* statics = Statics();
    return statics ? statics->instance : nullptr;
}

// Unlike Instance, this does not ask Core::IsRunning first, as a reference has no empty form; call
// it only while a game runs.
Managers::Event<bool, engine::Node*>& TutSystemModule::EventActive3DTut() {
    return Core::PerRun<TutStatics>().active3D;
}

void TutSystemModule::InjectFields(Injection::Injector& inject) {
    inject(_gameManager, _config, _timer, _levelView);
    // The delivery module and the HUD manager are optional: they are injected only when bound, and
    // their users here test them for none.
    if (inject.Bound().Has<DeliverModule>()) inject(_deliverModule);
    if (inject.Bound().Has<UI::Hud::HudManager>()) inject(_hudManager);
}

void TutSystemModule::Initialize() {
    _timer->POST_TICK.Add(engine::Delegate<>::Bind(this, &TutSystemModule::OnPostTick));
    TutSystemModuleView* view = View();
    // The child's rest position is taken before any arrow is shown, because ShowArrow starts each
    // bob from it and HideArrow returns to it.
    if (engine::Node* child = view ? view->ArrowContainerChild.Get() : nullptr)
        _posDefaultArrowIcon = child->LocalPosition();
    if (_hudManager) _hudManager->ShowAdditional<UI::Hud::TutorialHudMediator>();
    // The desk stays hidden until step 5 is finished. Starting step 5 also shows it, so this line
    // serves a store opened before or after that step.
    if (engine::Node* desk = view ? view->TableCheckOutObj.Get() : nullptr) desk->SetActive(IsFinishTut(5));
}

// ---- gates

std::optional<std::string> TutSystemModule::GetKeyWithIndex(int n) const { return KeyOf(_config->GetTuTDataDict(), n); }

std::optional<std::string> TutSystemModule::GetKeyExtraWithIndex(int n) const {
    return KeyOf(_config->GetTutExtraDataDict(), n);
}

bool TutSystemModule::IsFinishTut(int n) const {
    return _gameManager->Model->IsFinishTut(GetKeyWithIndex(n).value_or(""));
}

bool TutSystemModule::IsFinishedAllTut() const { return _gameManager->Model->IsFinishAllTutorialBase(); }

bool TutSystemModule::IsFinishTutExtra(int n) const {
    return _gameManager->Model->IsFinishTutExtra(GetKeyExtraWithIndex(n).value_or(""));
}

// Looks one step back only, not along the whole chain: for n = 17 it asks about 17 and 16, never
// about 15.
bool TutSystemModule::IsCurrentTutExtra(int n) const {
    return !IsFinishTutExtra(n) && (!GetKeyExtraWithIndex(n - 1) || IsFinishTutExtra(n - 1));
}

const std::string& TutSystemModule::GetCodeNameProductTarget() const { return _config->CodeNameProductTarget; }
Config::FurnitureType TutSystemModule::GetFurnitureTypeTarget() const { return _config->FurnitureTypeTarget; }
const std::string& TutSystemModule::GetTutDesSetPriceTable() const { return _config->TutDesSetPriceTable; }

// The level from which extra steps 15 and 16 show their pointers; it falls back to 1 when there is
// no remote config service or no gacha config.
int TutSystemModule::StoreLevel() const {
    const auto* remote = Config::RemoteConfigService::InstanceOrNone();
    const auto gacha = remote ? remote->RemoteGachaConfig() : nullptr;
    return gacha ? gacha->StoreLevel : 1;
}

// ---- progress

int TutSystemModule::StepNumber(const std::string& key) {
    int n = 0;
    // For "07_ClickTablePrice" the part before the underscore is "07", which gives 7. Without an
    // underscore the whole key is parsed, and a key that does not start with a digit leaves n at
    // 0, which StartTutorial runs as a step with text but no pointer.
    const auto end = key.find('_');
    const std::string_view digits = std::string_view(key).substr(0, end);
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

// Goes by the model and table order, not by step numbers, so a gap in the numbering does no harm.
// When every entry is finished, nothing starts.
void TutSystemModule::StartNextTut() {
    for (const auto& entry : _config->GetTuTDataDict().Entries())
        if (!_gameManager->Model->IsFinishTut(entry.Key)) return StartTutorial(entry.Key);
}

void TutSystemModule::StartNextTutExtraAtEndOfFrame() { StartExtraAfterFrame(); }

engine::Task TutSystemModule::StartExtraAfterFrame() {
    co_await engine::EndOfFrame();
    StartNextTutExtra();
}

void TutSystemModule::StartNextTutExtra() {
    for (const auto& entry : _config->GetTutExtraDataDict().Entries())
        if (!_gameManager->Model->IsFinishTutExtra(entry.Key)) return StartTutorial(entry.Key);
}

// The only place that marks a step as running. FinishTut and FinishTutExtra ignore a key that has
// not passed through here.
void TutSystemModule::ShowRunning(const std::string& key, const std::string& text) {
    KeyTutCurrent = key;
    EventShowContentTut.Invoke(true, text);
    IsTutorial = true;
}

void TutSystemModule::StartTutorial(const std::string& key) {
    const int n = StepNumber(key);
    // The extra table is searched first, so a key present in both tables takes its text from
    // there. A key in neither still runs, with no text.
    const Config::TuTData* row = _config->GetTutExtraDataDict().Find(key);
    if (!row) row = _config->GetTuTDataDict().Find(key);
    const std::string& text = row ? row->Content : kNoText;
    TutSystemModuleView* view = View();
    // A missing target only leaves out the arrow; the step still runs with its text, so it can be
    // finished.
    auto arrowOver = [&](engine::Node* target, float up) {
        if (target) ShowArrow(target, target->Position(), kUp * up);
    };
    auto& anchors = GameManager::TutAnchors();
    switch (n) {
        case 1:
            arrowOver(view ? view->LaptopObj.Get() : nullptr, 0.55f);
            break;
        case 3:
            EventActive2DTut.Invoke(true, anchors.Tut_BtnBuy.Get());
            break;
        case 4:
            // The arrow and text wait for a box: the running delivery's arrival, or the next box registered.
            if (!anchors.Tut_ProductBox && _deliverModule && _deliverModule->IsDelivering()) {
                // The callback may outlive both this call and the module, so it holds a weak
                // pointer and its own copies of key and text.
                std::weak_ptr<Module> weak = weak_from_this();
                _deliverModule->EventNotiToTut = [weak, key, text] {
                    if (auto self = std::static_pointer_cast<TutSystemModule>(weak.lock()))
                        self->ShowBoxStep(key, text);
                };
            } else {
                ShowBoxStep(key, text);
            }
            // Skips the ShowRunning below, since ShowBoxStep calls it once there is a box. Until
            // then KeyTutCurrent and IsTutorial keep their earlier values.
            return;
        case 5:
            arrowOver(anchors.Tut_ProductTable.Get(), 1.8f);
            if (engine::Node* desk = view ? view->TableCheckOutObj.Get() : nullptr) desk->SetActive(true);
            break;
        case 6:
            arrowOver(view ? view->TrashBin.Get() : nullptr, 1.0f);
            break;
        case 7:
            arrowOver(anchors.Tut_TableSetPrice.Get(), 0.1f);
            break;
        case 9:
            arrowOver(view ? view->TabOpenCloseObj.Get() : nullptr, 0.2f);
            break;
        case 10:
            arrowOver(view ? view->TableCheckOutObj.Get() : nullptr, 1.6f);
            break;
        default:
            // Numbers below 15 without a case of their own, such as 2 or 8, show text alone. From
            // 15 on, a false result means the step cannot run yet: it is not recorded as running,
            // and a later StartNextTutExtra tries it again.
            if (n >= 15 && !StartExtraPointer(n)) return;
            break;
    }
    ShowRunning(key, text);
}

// Points at the target of extra step n and tells whether the step may run. Numbers without a case
// return true, so they run with text only.
bool TutSystemModule::StartExtraPointer(int n) {
    auto& anchors = GameManager::TutAnchors();
    const engine::Vec3 zero{0};
    auto hand = [&](engine::Node* target) { OnActiveTut2DGlobal(true, target, zero, zero); };
    const int level = _gameManager->Model->GameData().Level;
    switch (n) {
        case 15:
            // Both conditions are needed: the level-up must have been shown for the first time and
            // the store level reached. With a store level of 3, a player at level 2 gets false and
            // the step stays unstarted.
            if (!_gameManager->Model->IsFirstShowLevelUp() || level < StoreLevel()) return false;
            hand(anchors.Tut_BtnStore.Get());
            return true;
        case 16:
            // Below the store level only the hand is left out; the step still runs, unlike step
            // 15.
            if (level >= StoreLevel()) EventActive2DTut.Invoke(true, anchors.Tut_BtnOpenGacha.Get());
            return true;
        case 17:
            hand(anchors.Tut_BtnFreeRollGacha.Get());
            return true;
        case 18:
            hand(anchors.Tut_BtnGotoDecor.Get());
            // The go-to button opens the decoration list itself: the steps that lead there are done.
            for (int skipped : {19, 20, 21})
                if (auto key = GetKeyExtraWithIndex(skipped)) _gameManager->Model->AddTutExtra(*key);
            return true;
        case 19:
            hand(anchors.Tut_BtnStore.Get());
            return true;
        case 20:
            hand(anchors.Tut_BtnTabManager.Get());
            return true;
        case 21:
            hand(anchors.Tut_BtnTabDecor.Get());
            return true;
        case 22: {
            engine::Node* use = anchors.Tut_BtnUseDecor.Get();
            // Without the button there is nothing to measure or point at, so the step is put off
            // instead of run without a hand.
            if (!use) return false;
            engine::Vec2 size{0};
            if (auto* rect = use->GetComponent<engine::RectTransform>()) size = rect->Size();
            // The offset is half the button's size, left and up: a 120 by 40 button gives (-60,
            // 20, 0). A node without a RectTransform keeps size 0 and so gets no offset; the last
            // argument moves only the hand image.
            OnActiveTut2DGlobal(true, use, {-size.x / 2, size.y / 2, 0}, {54, -13, 0});
            return true;
        }
        case 23:
            hand(anchors.Tut_BtnConfirmUseDecor.Get());
            return true;
        default:
            return true;
    }
}

void TutSystemModule::ShowBoxStep(const std::string& key, const std::string& text) {
    // This can run long after step 4 was started, from a delivery or box callback, so the step may
    // have been finished meanwhile and must not be shown again.
    if (_gameManager->Model->IsFinishTut(key)) return;
    engine::Node* box = GameManager::TutAnchors().Tut_ProductBox.Get();
    if (!box) {
        std::weak_ptr<Module> weak = weak_from_this();
        _gameManager->SetProductBoxTutForce([weak, key, text] {
            auto self = std::static_pointer_cast<TutSystemModule>(weak.lock());
            // The box is tested before calling back into ShowBoxStep; without that test, a call
            // that finds no box would register another wait from inside this callback.
            if (self && GameManager::TutAnchors().Tut_ProductBox) self->ShowBoxStep(key, text);
        });
        return;
    }
    ShowArrow(box, box->Position(), kUp * 0.25f);
    ShowRunning(key, text);
}

// Finishes the step only when it is the running one. Any other key changes no progress, yet the
// finish-all state below is still refreshed.
void TutSystemModule::FinishTut(const std::string& key, bool startNext) {
    bool finished = false;
    if (IsTutorial && key == KeyTutCurrent) {
        // Cleared before anything is notified, so a listener that calls FinishTut again with the
        // same key does not finish the step twice.
        IsTutorial = false;
        _gameManager->Model->FinishTut(key);
        finished = true;
        // The object is a raw pointer, so its owning component is checked through the weak
        // reference first; a target destroyed during the step is skipped.
        if (_config->IsOutLineObjectTut && _currentTutorialObject && _currentTutorialOwner)
            _currentTutorialObject->FinishTutorial(true);
        _currentTutorialObject = nullptr;
        _currentTutorialOwner.Reset();
        EventShowContentTut.Invoke(false, kNoText);
        HideArrow();
        EventActive2DTut.Invoke(false, nullptr);
        // Must come after the clean-up above: starting a step sets a new outlined object, arrow
        // and text, which the clean-up would otherwise wipe. It also needs the model's FinishTut
        // done, or the same step would be picked again.
        if (startNext) StartNextTut();
    }
    UpdateStateFinishAll();
    // Only the call that finished the last step reports it, so the quest counts the tutorial once.
    if (finished && IsFinishAll)
        if (auto* quests = Quest::QuestTracking::Instance())
            quests->UpdateKeyQuestTracking(Quest::KeyQuestTracking::Unique_CompleteTutorial, 1,
                                           Quest::QuestStageData::Discovery);
}

// Safe to call on every matching player action: a finished step returns here, and an unfinished
// one that is not running is turned away by FinishTut.
void TutSystemModule::FinishTutIfOpen(int n, bool startNext) {
    if (IsFinishTut(n)) return;
    if (auto key = GetKeyWithIndex(n)) FinishTut(*key, startNext);
}

// The extra-step counterpart of FinishTut, with the same order of clean-up before the next start.
// It raises EventFinishTut and leaves the finish-all state alone, as that covers base steps only.
void TutSystemModule::FinishTutExtra(int n, bool startNext) {
    const auto key = GetKeyExtraWithIndex(n);
    if (!key || !IsTutorial || *key != KeyTutCurrent) return;
    IsTutorial = false;
    _gameManager->Model->FinishTutExtra(*key);
    if (_config->IsOutLineObjectTut && _currentTutorialObject && _currentTutorialOwner)
        _currentTutorialObject->FinishTutorial(true);
    _currentTutorialObject = nullptr;
    _currentTutorialOwner.Reset();
    EventFinishTut.Invoke();
    EventShowContentTut.Invoke(false, kNoText);
    HideArrow();
    EventActive2DTut.Invoke(false, nullptr);
    if (startNext) StartNextTutExtra();
}

void TutSystemModule::UpdateStateFinishAll() {
    IsFinishAll = IsFinishedAllTut();
    // The listeners are dropped only after they were called, so one added after the last step is
    // still heard at the next refresh.
    if (!IsFinishAll) return;
    EventCallBackFinishAllTut.Invoke(true);
    EventCallBackFinishAllTut.Clear();
}

// Goes by step 2 being unfinished in the model and does not look at KeyTutCurrent. The anchor is
// read anew on each call, so a replaced button is picked up.
void TutSystemModule::Refresh2DTut() {
    if (!IsFinishTut(2)) EventActive2DTut.Invoke(true, GameManager::TutAnchors().Tut_BtnAddToCart.Get());
}

// ---- events for other code

void TutSystemModule::ShowMessageCustom(bool active, const std::string& content, bool slider) {
    EventShowContentMessageNoti.Invoke(active, kTipSeconds, content, slider);
}

void TutSystemModule::OnActiveTut2DGlobal(bool active, engine::Node* target, engine::Vec3 offset,
                                          engine::Vec3 handOffset) {
    EventActive2DTutGlobal.Invoke(active, target, offset, handOffset);
}

void TutSystemModule::OnActiveTut2D(bool active, engine::RectTransform* target) {
    EventActive2DTut.Invoke(active, target);
}

void TutSystemModule::OnActiveContentTut(bool active, const std::string& content) {
    EventShowContentTut.Invoke(active, content);
}

}  // namespace Game::Level::Modules
