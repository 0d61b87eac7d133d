/*
 * Switches the customer's optional scene parts on and off, fetching each through its weak
 * reference at every use and skipping it when it is absent. ShowMessage and the HideLater
 * coroutine share one pending task, so the latest call decides when the bubble closes.
 */
#include "characters/customer/customer_view.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "world/entity/item_view.h"
#include "world/level/level_view.h"
#include "world/slots/product_slot_view.h"

namespace Game::Level::Unit {

namespace {
constexpr double kMessageSeconds = 3;
constexpr const char* kPaymentTag = "CashPayment";
}  // namespace

void CustomerView::Awake() {
    if (engine::Node* bubble = MessageDecline()) bubble->SetActive(false);
    ShowHideBasket(false);
    for (Entity::ItemView* item : {ItemCashView(), ItemCardView()})
        if (item) {
            item->GetNode().SetActive(false);
            item->GetNode().SetTag(kPaymentTag);
        }
}

void CustomerView::LateUpdate() {
    engine::Node* bubble = MessageDecline();
    LevelView* level = _levelView.Get();
    engine::Camera* camera = level ? level->MainCamera() : nullptr;
    if (!bubble || !bubble->ActiveInHierarchy() || !camera) return;
    const engine::Node& eye = camera->GetNode();
    // Looks along the camera's forward direction rather than at the camera, which keeps the text
    // parallel to the screen. With the bubble at (2, 1, 5) and forward (0, 0, 1), the target is
    // (2, 1, 6).
    bubble->LookAt(bubble->Position() + eye.Forward(), eye.Up());
}

void CustomerView::ShowHideBasket(bool show) {
    if (engine::Node* basket = Basket()) basket->SetActive(show);
}

void CustomerView::SetLevelView(LevelView* levelView) { _levelView = levelView; }

void CustomerView::ShowMessage(bool isShow, const std::string& content) {
    engine::Node* bubble = MessageDecline();
    if (!bubble) return;
    bubble->SetActive(isShow);
    if (isShow)
        if (engine::Label* text = _txtContent.Get(); text && text->Text() != content) text->SetText(content);
    // Without this stop, a message at 0 s would close one shown at 2 s after only one second
    // instead of three.
    _hideLater.task.Stop();
    _hideLater.task = HideLater();
}

engine::Task CustomerView::HideLater() {
    co_await engine::Delay(kMessageSeconds);
    if (engine::Node* bubble = MessageDecline()) bubble->SetActive(false);
}

void CustomerView::RemapReferences(const engine::CloneMap& map) {
    UnitView::RemapReferences(map);
    map.Remap(_basket);
    map.Remap(_productSlotView);
    map.Remap(_itemCashView);
    map.Remap(_itemCardView);
    map.Remap(_messageDecline);
    map.Remap(_txtContent);
    map.Remap(_levelView);
}

}  // namespace Game::Level::Unit
