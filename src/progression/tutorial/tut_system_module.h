// The guided tutorial: fourteen base steps from the laptop to a first card payment, and nine extra steps that
// later lead through the mystery box and the first surface style. It keeps the step tables, the 3D arrow in the
// store and the gates everyone asks ("is step n finished?"); the code where the player does the asked thing
// finishes the step. The HUD panels and the shop window turn its events into hands and texts.
//
// Step keys are two digits, an underscore and a name ("07_ClickTablePrice"); a step number finds the first key of
// its table, in table order, that contains its two digits.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/config/catalogue_enums.h"
#include "foundation/core/module.h"
#include "world/hub/event.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine
namespace Game::Config {
class TutSystemConfig;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Level {
class LevelView;
}
namespace Game::Level::Entity {
class ITutorialObject;
}
namespace Game::UI::Hud {
class HudManager;
}

namespace Game::Level::Modules {

class DeliverModule;

// The scene's side of the tutorial: the arrow and the objects its steps point at.
class TutSystemModuleView final : public engine::ComponentOf<TutSystemModuleView> {
public:
    engine::Weak<engine::Node> ArrowContainer;       // kept facing the camera
    engine::Weak<engine::Node> ArrowContainerChild;  // the part that bobs
    engine::Weak<engine::Node> LaptopObj;
    engine::Weak<engine::Node> TabOpenCloseObj;   // the open/closed sign
    engine::Weak<engine::Node> TableCheckOutObj;  // the checkout desk, shown from step 5 on
    engine::Weak<engine::Node> TrashBin;

    void RemapReferences(const engine::CloneMap& map) override {
        for (auto* ref :
             {&ArrowContainer, &ArrowContainerChild, &LaptopObj, &TabOpenCloseObj, &TableCheckOutObj, &TrashBin})
            map.Remap(*ref);
    }
};

class TutSystemModule final : public ModuleOf<TutSystemModuleView> {
public:
    static constexpr float kTipSeconds = 10;  // a timed tip's countdown

    explicit TutSystemModule(TutSystemModuleView* view);
    ~TutSystemModule() override;

    // The running game's module; none before it is made and after it goes.
    static TutSystemModule* Instance();

    // ---- events: raised only while someone listens
    Managers::Event<bool, const std::string&> EventShowContentTut;                       // step text in (true) or out
    Managers::Event<bool, const std::string&> EventShowContentCustom;                    // the set-price guide text
    Managers::Event<bool, float, const std::string&, bool> EventShowContentMessageNoti;  // timed tip
    Managers::Event<bool, engine::RectTransform*> EventActive2DTut;                      // the shop window's own hand
    // The screen hand: target, offset from it, offset of the hand image.
    Managers::Event<bool, engine::Node*, engine::Vec3, engine::Vec3> EventActive2DTutGlobal;
    Managers::Event<> EventFinishTut;  // an extra step finished
    // Heard once: raised with true by the first refresh that finds every base step finished, which then drops
    // its listeners.
    Managers::Event<bool> EventCallBackFinishAllTut;
    // The 3D arrow is shown over this aim point (the first-person body turns toward it). Per running game.
    static Managers::Event<bool, engine::Node*>& EventActive3DTut();

    // ---- run-time state
    std::string KeyTutCurrent;  // the step started last
    bool IsTutorial = false;    // a step runs ("OnTutorial")
    bool IsFinishAll = false;   // every base step is finished

    void InjectFields(Injection::Injector& inject) override;
    void Initialize() override;
    void Dispose() override {}

    // ---- gates
    bool IsFinishTut(int n) const;
    bool IsFinishedAllTut() const;
    bool IsFinishTutExtra(int n) const;
    // Extra step n is unfinished and the one before it has no key or is finished.
    bool IsCurrentTutExtra(int n) const;
    std::optional<std::string> GetKeyWithIndex(int n) const;
    std::optional<std::string> GetKeyExtraWithIndex(int n) const;
    // The product that the ordering step accepts, by its display name.
    const std::string& GetCodeNameProductTarget() const;
    Config::FurnitureType GetFurnitureTypeTarget() const;
    const std::string& GetTutDesSetPriceTable() const;

    // ---- progress
    void StartNextTut();
    void StartNextTutExtra();
    void FinishTut(const std::string& key, bool startNext);
    void FinishTutExtra(int n, bool startNext);
    // The usual caller's form: finishes base step n when it is unfinished.
    void FinishTutIfOpen(int n, bool startNext);
    void UpdateStateFinishAll();
    // While step 2 runs, puts the shop's hand on the add-to-cart button of the target product.
    void Refresh2DTut();

    // ---- pointers and texts for other code
    void ForceOnActiveTut3D(bool active, engine::Vec3 worldPos, engine::Vec3 offset, engine::Node* target);
    // A rack's own set-price arrow (after the tutorial) and the set-price guide text.
    void ActiveArrow3DCustom(bool active, engine::Node* arrow, engine::Node* target, const std::string& content,
                             engine::Vec3 worldPos, engine::Vec3 offset, engine::Vec3 scale);
    void ShowMessageCustom(bool active, const std::string& content, bool slider);
    void OnActiveTut2DGlobal(bool active, engine::Node* target, engine::Vec3 offset, engine::Vec3 handOffset);
    void OnActiveTut2D(bool active, engine::RectTransform* target);
    void OnActiveContentTut(bool active, const std::string& content);

    engine::Node* Target3D() const { return _target3D.Get(); }
    // The HUD manager the tutorial shows its hand with; none in a store built without screens.
    UI::Hud::HudManager* HudManager() const { return _hudManager.Get(); }
    // StartNextTutExtra once this frame has been drawn, when the screens the steps point at are laid out.
    void StartNextTutExtraAtEndOfFrame();

private:
    static int StepNumber(const std::string& key);
    void StartTutorial(const std::string& key);
    void ShowRunning(const std::string& key, const std::string& text);
    void ShowArrow(engine::Node* target, engine::Vec3 worldPos, engine::Vec3 offset);
    void HideArrow();
    void OnPostTick();
    engine::Task StartExtraAfterFrame();
    // Step 4's pointer once a tutorial box exists (or, while none does, a wait for the next box registered).
    void ShowBoxStep(const std::string& key, const std::string& text);
    bool StartExtraPointer(int n);
    int StoreLevel() const;

    Injection::Inject<Managers::GameManager> _gameManager;
    Injection::Inject<Config::TutSystemConfig> _config;
    Injection::Inject<DeliverModule> _deliverModule;
    Injection::Inject<Core::Timer> _timer;
    Injection::Inject<LevelView> _levelView;
    Injection::Inject<UI::Hud::HudManager> _hudManager;  // none in a store built without screens

    engine::Weak<engine::Node> _target3D;
    engine::Vec3 _offSet{0};
    engine::Vec3 _posDefaultArrowIcon{0};
    engine::Tween _sequencePosArrowIcon;
    std::string _pendingBoxKey;                                 // step 4 waiting for its box; empty when not waiting
    Entity::ITutorialObject* _currentTutorialObject = nullptr;  // not owning; cleared with its step
    engine::Weak<engine::Object> _currentTutorialOwner;         // the component behind it, to know it is gone
};

}  // namespace Game::Level::Modules
