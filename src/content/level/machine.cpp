#include "content/level/machine.h"

#include "content/models/checkout_machine.h"
#include "content/palette.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "world/entity/item_view.h"
#include "world/machine/checkout_machine_view.h"

namespace content::level {

using engine::Vec2;
using engine::Vec3;
namespace p = content::palette;

namespace {

// Its back a quarter of a metre off the partition at x 10; its face to the room (-X).
constexpr Vec3 kMachine{9.35f, 0, 8.2f};
constexpr float kMachineYaw = 90;

// The screen's canvas: 840 by 620 units at half a millimetre each fills the glass.
constexpr Vec2 kScreen{840, 620};
constexpr float kScreenMm = 0.5f;

engine::Label& BuildScreen(const ui::Theme& theme, engine::Node& screen) {
    engine::Node& canvas = screen.AddChild("MachineCanvas");
    canvas.SetLocalScale(Vec3(kScreenMm / 1000));
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta(kScreen);
    canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    // Large enough to read from the aisle; the longer texts shrink to fit the glass.
    engine::Node& text = theme.Label(canvas, "MonitorText", "", 150, p::kPaper, engine::TextAnchor::MiddleCenter);
    text.GetComponent<engine::RectTransform>()->Stretch({34, 34, 26, 26});
    auto& label = *text.GetComponent<engine::Label>();
    label.SetWrap(true);
    label.SetBestFit(true, 80, 150);
    label.SetLineSpacing(0.92f);
    // Sprite 6 of the activation text: watching an ad.
    auto video = ui::GlyphSprite(screen.GetWorld().System<engine::UiSystem>(), "emoji", U'\U0001F3AC', 160);
    label.SetSprites({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, video});
    return label;
}

}  // namespace

Game::Level::Entity::CheckoutMachineView& BuildMachine(const ui::Theme& theme, engine::Node& shop) {
    models::CheckoutMachineModel model = models::BuildCheckoutMachine(shop);
    model.root.SetLocalPosition(kMachine);
    model.root.SetLocalEulerAngles({0, kMachineYaw, 0});

    auto& item = model.root.AddComponent<Game::Level::Entity::ItemView>();
    item.SetType(Game::Level::Entity::ItemType::Touchable);
    auto& view = model.root.AddComponent<Game::Level::Entity::CheckoutMachineView>();
    view.itemView = &item;
    view._customerPosition = &model.customerSpot;
    view._productToCheckoutPosition = &model.scanPoint;
    view._monitorText = &BuildScreen(theme, model.screen);
    view._parentMeshRender = &model.trim;
    view._activeTint = model.activeTint;
    view._disabledTint = model.disabledTint;
    return view;
}

}  // namespace content::level
