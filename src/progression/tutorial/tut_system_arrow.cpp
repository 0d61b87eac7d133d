// The tutorial's 3D arrow over what a step asks for, and the racks' own set-price arrows after the tutorial.
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "foundation/config/tutorial_config.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/entity/tutorial_object.h"
#include "world/level/level_view.h"

namespace Game::Level::Modules {

namespace {

constexpr float kBobHeight = 0.45f;  // local y the bobbing part rises to
constexpr float kBobSeconds = 1;
constexpr float kRackBobSeconds = 0.5f;

// The component of `node` that the tutorial can outline and aim at; none when it has none.
std::pair<Entity::ITutorialObject*, engine::Component*> TutorialObjectOn(engine::Node& node) {
    for (const auto& component : node.AllComponents())
        if (auto* object = dynamic_cast<Entity::ITutorialObject*>(component.get())) return {object, component.get()};
    return {nullptr, nullptr};
}

}  // namespace

void TutSystemModule::ShowArrow(engine::Node* target, engine::Vec3 worldPos, engine::Vec3 offset) {
    TutSystemModuleView* view = View();
    _target3D = target;
    _offSet = target ? worldPos + offset - target->Position() : engine::Vec3(0);
    if (engine::Node* arrow = view ? view->ArrowContainer.Get() : nullptr) {
        arrow->SetActive(true);
        arrow->SetPosition(worldPos + offset);
        arrow->SetLocalScale(engine::Vec3(1));
        OnPostTick();  // facing the camera from its first drawn frame
    }
    _sequencePosArrowIcon.Kill();
    if (engine::Node* child = view ? view->ArrowContainerChild.Get() : nullptr) {
        child->SetLocalPosition(_posDefaultArrowIcon);
        const engine::Vec3 top{_posDefaultArrowIcon.x, kBobHeight, _posDefaultArrowIcon.z};
        _sequencePosArrowIcon = engine::LocalMove(*child, top, kBobSeconds)
                                    .SetEase(engine::Ease::InOutSine)
                                    .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (!target) return;
    engine::Node* aim = target;
    auto [object, owner] = TutorialObjectOn(*target);
    if (object) {
        aim = &object->CenterPoint();
        if (_config->IsOutLineObjectTut) {
            _currentTutorialObject = object;
            _currentTutorialOwner = owner;
            object->ActiveOutLine(true);
        }
    }
    EventActive3DTut().Invoke(true, aim);
}

void TutSystemModule::HideArrow() {
    TutSystemModuleView* view = View();
    if (engine::Node* arrow = view ? view->ArrowContainer.Get() : nullptr) arrow->SetActive(false);
    if (!_sequencePosArrowIcon.IsActive()) return;
    _sequencePosArrowIcon.Kill();
    if (engine::Node* arrow = view ? view->ArrowContainer.Get() : nullptr) arrow->SetLocalScale(engine::Vec3(1));
    if (engine::Node* child = view ? view->ArrowContainerChild.Get() : nullptr)
        child->SetLocalPosition(_posDefaultArrowIcon);
}

void TutSystemModule::OnPostTick() {
    engine::Node* target = _target3D.Get();
    TutSystemModuleView* view = View();
    engine::Node* arrow = view ? view->ArrowContainer.Get() : nullptr;
    if (!target || !arrow || !arrow->ActiveSelf()) return;
    arrow->SetPosition(target->Position() + _offSet);
    engine::Camera* camera = _levelView ? _levelView->MainCamera() : nullptr;
    if (!camera) return;
    // Turned about the vertical only, so the arrow keeps pointing straight down at its target.
    engine::Vec3 eye = camera->GetNode().Position();
    eye.y = arrow->Position().y;
    if (glm::length(eye - arrow->Position()) > 1e-3f) arrow->LookAt(eye);
}

void TutSystemModule::ForceOnActiveTut3D(bool active, engine::Vec3 worldPos, engine::Vec3 offset,
                                         engine::Node* target) {
    if (active)
        ShowArrow(target, worldPos, offset);
    else
        HideArrow();
}

void TutSystemModule::ActiveArrow3DCustom(bool active, engine::Node* arrow, engine::Node*, const std::string& content,
                                          engine::Vec3, engine::Vec3, engine::Vec3 scale) {
    if (!IsFinishedAllTut()) return;
    if (arrow && active && !arrow->ActiveSelf()) {
        arrow->SetActive(true);
        if (engine::Node* parent = arrow->Parent()) parent->SetLocalScale(scale);
        // Every rack's arrow starts on a whole second of game time, so they all bob in step.
        const double t = engine::Engine::Current()->GetTime().time;
        const double phase = std::fmod(t, 2.0);
        const float wait = float(std::ceil(phase) - phase);
        engine::Vec3 top = arrow->LocalPosition();
        top.y = kBobHeight;
        engine::LocalMove(*arrow, top, kRackBobSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(wait);
    } else if (arrow && !active) {
        engine::KillTweensOf(*arrow);
        // Back to rest, so the next bob swings as far as the first.
        engine::Vec3 rest = arrow->LocalPosition();
        rest.y = 0;
        arrow->SetLocalPosition(rest);
        arrow->SetActive(false);
    }
    EventShowContentCustom.Invoke(active, content);
}

}  // namespace Game::Level::Modules
