/*
 * Drives the scene side of a product box: its lid animation, the visibility of its contents, its
 * icon, its information panel and its contacts with the world. PlayAnimation is the one place that
 * decides whether the contents are drawn, at once or after the closing clip has run. Trigger
 * contacts keep a list of the walls touched, while collisions are turned into two events for
 * listeners. Component references may be unset, so the methods check them before use.
 */
#include "world/box/product_box_view.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "foundation/core/per_run.h"
#include "services/analytics/analytics_manager.h"
#include "world/box/preview_box_view.h"
#include "world/entity/item_view.h"
#include "world/level/level_view.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Entity {

// Copied references still point into the source object until RemapReferences has run. A new
// reference field belongs in both places, or a cloned box would go on using the original's
// component.
ProductBoxView::ProductBoxView(const ProductBoxView& other)
    : engine::ComponentOf<ProductBoxView, EntityView>(other),
      productBoxType(other.productBoxType),
      rigidbody(other.rigidbody),
      collider(other.collider),
      productSlotView(other.productSlotView),
      animation(other.animation),
      spriteRendererAvt(other.spriteRendererAvt) {}

void ProductBoxView::RemapReferences(const engine::CloneMap& map) {
    EntityView::RemapReferences(map);
    map.Remap(rigidbody);
    map.Remap(collider);
    map.Remap(productSlotView);
    map.Remap(animation);
    map.Remap(spriteRendererAvt);
}

void ProductBoxView::Awake() {
    SetUpItemView();
    if (!collider) collider = GetNode().GetComponent<engine::Collider>();
}

void ProductBoxView::ShowInfo(bool isShow, const Domain::ProductBoxModel& model, LevelView& levelView) {
    try {
        if (PreviewBoxView* panel = levelView.PreviewBoxView()) panel->ShowInfo(isShow, model, levelView, *this);
    } catch (const std::exception& e) {
        // A broken panel must not break looking at boxes.
        if (Core::IsRunning())
            Analytics::AnalyticsManager::Instance().WriteCustomLog(std::string("box information panel: ") + e.what());
    }
}

void ProductBoxView::ShowInfoHold(bool isShow, const Domain::ProductBoxModel& model, LevelView& levelView) {
    if (PreviewBoxView* panel = levelView.PreviewBoxView()) panel->ShowInfoHold(isShow, model, levelView, *this);
}

void ProductBoxView::PlayAnimation(bool open, bool isInit) {
    engine::Animation* clips = animation.Get();
    if (!clips) return;
    const char* name = open ? "Open" : "Close";
    clips->Play(name, isInit ? 1.f : 0.f);
    // Most of a store's stock waits in closed cartons: drawing it would cost as much as the shelves.
    _closing.Cancel();
    // A cancelled source stays cancelled, so every call takes a fresh one. Without the cancel, a
    // box reopened halfway through its closing clip would lose its contents when the old delay ran
    // out.
    _closing = engine::CancelSource();
    const engine::AnimationClip* clip = clips->GetClip(name);
    if (open || !clip)
        HideContents(false);
    else if (isInit)
        HideContents(true);
    else
        HideContentsAfter(clip->Length(), _closing.Token());
}

void ProductBoxView::HideContents(bool hidden) {
    if (ProductSlotView* slots = productSlotView.Get()) slots->GetNode().SetHidden(hidden);
}

// The token is held by value, so the wait keeps its own after PlayAnimation has replaced _closing.
engine::Task ProductBoxView::HideContentsAfter(float seconds, engine::CancelToken cancel) {
    co_await engine::Delay(seconds, cancel);
    HideContents(true);
}

// Scales the longer side down to kIconFit and keeps the proportions. If the limit were 2, 4 x 1
// would give 2 x 0.5, and 1 x 1 would stay as it is. The divisor is a side already above the
// limit, so a zero size is returned untouched.
engine::Vec2 ProductBoxView::GetSize(engine::Vec2 size) {
    const float w = size.x, h = size.y;
    if (w > h && w > kIconFit) return {kIconFit, h / w * kIconFit};
    if (h >= w && h > kIconFit) return {w / h * kIconFit, kIconFit};
    return size;
}

// Without a sprite only the visibility changes; the picture and scale stay.
void ProductBoxView::ActiveAvt(bool isActive, std::shared_ptr<engine::Sprite> sprite) {
    engine::SpriteRenderer* icon = spriteRendererAvt.Get();
    if (!icon) return;
    engine::Node& node = icon->GetNode();
    node.SetActive(isActive);
    if (!sprite) return;
    // The starting scale is read once, with 0 meaning not read yet. Reading it again would
    // compound the fits: 0.5 fitted by half gives 0.25, then 0.125 next time.
    if (_avtScale == 0) _avtScale = node.LocalScale().x;
    icon->sprite = std::move(sprite);
    // The renderer draws the sprite at its own size: the fit is carried by a uniform scale.
    const engine::Vec2 natural = icon->LocalSize();
    const engine::Vec2 fitted = GetSize(natural);
    // One ratio serves both axes because GetSize keeps the proportions; a sprite without width
    // keeps the starting scale.
    const float fit = natural.x > 0 ? fitted.x / natural.x : 1.f;
    node.SetLocalScale(engine::Vec3(_avtScale * fit));
}

engine::Node& ProductBoxView::CenterPoint() {
    if (ItemView* item = itemView.Get()) return item->CenterPoint();
    return GetNode();
}

void ProductBoxView::ActiveOutLine(bool enable) {
    if (ItemView* item = itemView.Get()) item->ActiveOutLine(enable);
}

void ProductBoxView::FinishTutorial(bool finish) {
    if (ItemView* item = itemView.Get()) item->FinishTutorial(finish);
}

// A wall is listed once, however many times it is reported.
void ProductBoxView::AddWall(engine::Collider& other) {
    engine::Node& node = other.GetNode();
    if (!node.CompareTag("Wall")) return;
    for (const auto& wall : _collidedWall)
        if (wall.Get() == &node) return;
    _collidedWall.emplace_back(&node);
}

void ProductBoxView::OnTriggerExit(engine::Collider& other) {
    engine::Node* node = &other.GetNode();
    // Entries whose node has been destroyed are dropped here too.
    std::erase_if(_collidedWall,
                  [node](const engine::Weak<engine::Node>& wall) { return !wall || wall.Get() == node; });
}

// Landing on another product box counts as reaching the floor; other tags raise nothing.
void ProductBoxView::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    const engine::Node& other = collision.collider->GetNode();
    if (other.CompareTag("TrashCan"))
        CollisionWithTrashCan.Invoke();
    else if (other.CompareTag("Ground") || other.CompareTag("ProductBox") || other.CompareTag("Floor"))
        CollisionWithFloor.Invoke();
}

}  // namespace Game::Level::Entity
