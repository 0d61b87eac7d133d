#include "content/level/staff.h"

#include <string>

#include "characters/employee/employee_module.h"
#include "content/level/builder.h"
#include "content/level/layout.h"
#include "content/level/materials.h"
#include "content/palette.h"
#include "content/templates/templates_staff.h"
#include "content/ui/hud_icons.h"
#include "content/ui/theme.h"
#include "engine/physics/collider.h"
#include "engine/render/kit/shapes.h"
#include "engine/render/outline.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/remote_defaults.h"
#include "foundation/core/pool/component_pool_factory.h"
#include "world/entity/item_view.h"

namespace content::level {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::kit::Place;
using engine::kit::RoundedBox;
namespace p = content::palette;

// The inside face of the back wall, and the hand rail along it (its front a hair proud of 13.71).
constexpr float kBackWall = layout::kShopDepth - layout::kWall;
constexpr float kRailFront = kBackWall - 0.04f;

// The staff door, in the middle of the room's back wall, clear of the lamps and of where shelves go first.
constexpr float kDoorX = 4.5f, kDoorWidth = 1.0f, kDoorHeight = 2.1f;
// Staff step out of the door onto this spot and leave from it, facing the room.
constexpr Vec3 kStaffDoorSpot{kDoorX, 0, 13.3f};
// Left of the door: where the restocker waits for work, and the corner he sets boxes down in (a box's origin is
// its bottom, so the point is on the floor).
constexpr Vec3 kRestockerWait{2.6f, 0, 12.6f};
constexpr Vec3 kBoxDrop{1.2f, 0, 12.4f};
// Right of the door, away from the restocker's corner: the boards, above the rail, at a standing eye's height,
// with a strip of bare wall between them.
constexpr float kBoardCentreY = 1.62f;
constexpr Vec2 kBoardSize{0.9f, 1.24f};
constexpr float kBoardDepth = 0.05f;
constexpr float kCashierBoardX = 5.9f, kRestockerBoardX = 7.2f;
// Copies made while the level loads: there is never more than one of each at work.
constexpr int kWarmStaff = 1;

// A world canvas of `size` millimetres centred at `at` (metres, facing -Z) under `parent`. Signs stand a couple of
// centimetres clear of what they are printed on: nearer, the depth test eats them from across the room.
engine::Node& WorldCanvas(engine::Node& parent, const std::string& name, Vec3 at, Vec2 size) {
    engine::Node& node = parent.AddChild(name);
    node.SetLocalPosition(at);
    node.SetLocalScale(Vec3(0.001f));
    node.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& canvas = node.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    return node;
}

engine::Label& Text(const ui::Theme& theme, engine::Node& parent, const std::string& name, Vec3 at, Vec2 size,
                    const std::string& text, float fontSize, engine::Color color) {
    engine::Node& canvas = WorldCanvas(parent, name, at, size);
    engine::Node& node = theme.Label(canvas, name + "Text", text, fontSize, color, engine::TextAnchor::MiddleCenter);
    auto& label = *node.GetComponent<engine::Label>();
    // Wrapped and shrunk to fit: the module's messages run from "Staff is working" to a day's end notice.
    label.SetWrap(true);
    label.SetBestFit(true, fontSize * 0.6f, fontSize);
    label.SetLineSpacing(0.95f);
    return label;
}

void Picture(engine::Node& parent, const std::string& name, Vec3 at, float size, char32_t emoji) {
    engine::Node& canvas = WorldCanvas(parent, name, at, Vec2(size));
    engine::Node& node = canvas.AddChild(name + "Image");
    node.AddComponent<engine::RectTransform>().Stretch();
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(ui::GlyphSprite(parent.GetWorld().System<engine::UiSystem>(), "emoji", emoji, 160));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
}

// The door: a wooden leaf in a green frame with a round window, a push plate and a kick plate, and its plaque.
// It stands in front of the wall's rail and skirting, which run on behind it.
void BuildStaffDoor(const ui::Theme& theme, engine::Node& shop, const LevelMaterials& m) {
    engine::Node& door = shop.AddChild("StaffDoor");
    door.SetLocalPosition({kDoorX, 0, kBackWall});
    Builder b(door);
    const float leafZ = -0.045f, frameZ = -0.04f;
    b.Add(m.wood, RoundedBox({kDoorWidth, kDoorHeight, 0.03f}, 0.01f, 1, {1.2f}), Place({0, kDoorHeight / 2, leafZ}));
    // Two sunk panels below the window.
    for (float y : {0.45f, 1.0f})
        b.Add(m.wood, RoundedBox({0.7f, 0.42f, 0.012f}, 0.02f, 1), Place({0, y, leafZ - 0.016f}),
              engine::Color(0.88f, 0.88f, 0.88f, 1));
    const float t = 0.09f;
    for (float x : {-(kDoorWidth + t) / 2, (kDoorWidth + t) / 2})
        b.Add(m.frame, RoundedBox({t, kDoorHeight + t, 0.08f}, 0.02f, 2), Place({x, (kDoorHeight + t) / 2, frameZ}));
    b.Add(m.frame, RoundedBox({kDoorWidth + 2 * t, t, 0.08f}, 0.02f, 2), Place({0, kDoorHeight + t / 2, frameZ}));
    // The porthole: a metal ring round dark glass.
    const Vec2 ring[] = {{0, -0.006f}, {0.17f, -0.006f}, {0.17f, 0.012f}, {0.14f, 0.012f}, {0.14f, 0}, {0, 0}};
    b.Add(m.metal, engine::kit::Lathe(ring, 24), Place({0, 1.62f, leafZ - 0.018f}, {90, 0, 0}));
    b.Add(m.darkGlass, engine::kit::Sphere({0.29f, 0.29f, 0.01f}, 24, 4), Place({0, 1.62f, leafZ - 0.018f}));
    b.Add(m.metal, RoundedBox({0.1f, 0.32f, 0.01f}, 0.01f, 1), Place({0.36f, 1.08f, leafZ - 0.02f}));
    b.Add(m.metal, RoundedBox({kDoorWidth - 0.08f, 0.2f, 0.008f}, 0.01f, 1), Place({0, 0.12f, leafZ - 0.02f}));
    // The plaque above the window.
    b.Add(m.frame, RoundedBox({0.6f, 0.16f, 0.015f}, 0.02f, 2), Place({0, 1.92f, leafZ - 0.022f}));
    b.Finish("StaffDoorModel");
    Text(theme, door, "StaffOnly", {0, 1.92f, leafZ - 0.055f}, {560, 140}, "Staff only", 84, p::kCream);
}

struct Board {
    engine::Node& node;
    Game::Level::Entity::ItemView& item;
};

// A hiring board facing the room: a wooden frame round a cream face, the role's name on a green band, its
// picture, "Tap to hire" for when help is offered, and the plaque that covers it until then.
Board BuildBoard(const ui::Theme& theme, engine::Node& shop, const LevelMaterials& m, const std::string& name, float x,
                 const std::string& title, char32_t emoji) {
    engine::Node& node = shop.AddChild(name);
    node.SetLocalPosition({x, kBoardCentreY, kRailFront - kBoardDepth / 2});
    const float w = kBoardSize.x, h = kBoardSize.y, front = -kBoardDepth / 2;
    Builder b(node);
    b.Add(m.wood, RoundedBox({w, h, kBoardDepth}, 0.025f, 2), Place(Vec3(0)), engine::Color(0.8f, 0.8f, 0.8f, 1));
    b.Add(m.white, RoundedBox({w - 0.1f, h - 0.1f, 0.01f}, 0.01f, 1), Place({0, 0, front}), p::kPaper);
    b.Add(m.frame, RoundedBox({w - 0.1f, 0.24f, 0.012f}, 0.01f, 1), Place({0, h / 2 - 0.18f, front - 0.004f}));
    // Two brass screws at the top, as if hung on the wall.
    for (float sx : {-w / 2 + 0.09f, w / 2 - 0.09f})
        b.Add(m.honey, engine::kit::Sphere({0.03f, 0.03f, 0.012f}, 10, 4), Place({sx, h / 2 - 0.035f, front}));
    b.Finish(name + "Model");
    Text(theme, node, "Title", {0, h / 2 - 0.18f, front - 0.035f}, {760, 200}, title, 120, p::kCream);
    Picture(node, "Picture", {0, 0.13f, front - 0.03f}, 340, emoji);
    Text(theme, node, "Offer", {0, -0.33f, front - 0.025f}, {740, 300}, "Help wanted!\nTap to hire", 84,
         p::kTomatoDark);

    // The plaque over the offer, with a padlock and its message.
    engine::Node& lock = node.AddChild("Lock");
    lock.SetActive(false);  // until the module says what it shows
    Builder plaque(lock);
    plaque.Add(m.honey, RoundedBox({w - 0.14f, 0.4f, 0.03f}, 0.02f, 2), Place({0, -0.33f, front - 0.036f}));
    plaque.Finish("LockPlaque");
    Picture(lock, "Padlock", {-0.3f, -0.33f, front - 0.075f}, 110, U'\U0001F512');
    engine::Label& message = Text(theme, lock, "Require", {0.07f, -0.33f, front - 0.075f}, {620, 360},
                                  "Requires Store Level 1", 68, p::kInk);

    // A trigger: the crosshair finds it, a player walking along the wall does not catch on it.
    node.AddComponent<engine::BoxCollider>(Vec3(w, h, 0.12f), Vec3(0, 0, -0.03f)).SetTrigger(true);
    node.AddComponent<engine::Outline>().SetVisible(false);
    auto& item = node.AddComponent<Game::Level::Entity::ItemView>();
    item.SetType(Game::Level::Entity::ItemType::Touchable);
    item.objectLock = &lock;
    item.txtRequire = &message;
    return {node, item};
}

Game::Core::ComponentPoolFactory& Pool(engine::Node& parent, const std::string& name, engine::Node& prototype,
                                       engine::Node& content) {
    // Set up asleep, so that it warms up with its template once woken.
    engine::Node& node = parent.AddChild(name);
    node.SetActive(false);
    auto& pool = node.AddComponent<Game::Core::ComponentPoolFactory>();
    pool.SetTemplate(&prototype);
    pool.SetCount(kWarmStaff);
    pool.SetContent(&content);
    pool.SetPoolStorage(&node);
    node.SetActive(true);
    return pool;
}

}  // namespace

void BuildStaff(const ui::Theme& theme, engine::Node& root, engine::Node& shop, const LevelMaterials& materials) {
    BuildStaffDoor(theme, shop, materials);
    Board cashierBoard =
        BuildBoard(theme, shop, materials, "CashierAdsBoard", kCashierBoardX, "Cashier", U'\U0001F4B5');
    Board restockerBoard =
        BuildBoard(theme, shop, materials, "RestockerAdsBoard", kRestockerBoardX, "Restocker", U'\U0001F4E6');

    engine::Node& staff = root.AddChild("Staff");
    engine::Node& door = staff.AddChild("EmployeeSpawmPoint");
    door.SetLocalPosition(kStaffDoorSpot);
    door.SetLocalEulerAngles({0, 180, 0});  // facing the room
    engine::Node& exit = staff.AddChild("EmployeeRemovePoint");
    exit.SetLocalPosition(kStaffDoorSpot);
    engine::Node& wait = staff.AddChild("RestockerWaitPoint");
    wait.SetLocalPosition(kRestockerWait);
    wait.SetLocalEulerAngles({0, 180, 0});
    engine::Node& drop = staff.AddChild("RestockerDropProductBoxPoint");
    drop.SetLocalPosition(kBoxDrop);

    engine::Node& storage = staff.AddChild("StaffTemplates");
    storage.SetActive(false);
    const auto speeds = Game::Config::EmployeeConfig::Load();
    engine::Node& cashier = templates::CashierTemplate(storage, speeds->CashierWalkSpeed);
    engine::Node& restocker = templates::RestockerTemplate(storage, speeds->RestockerWalkSpeed);
    engine::Node& working = staff.AddChild("Employees");

    auto& view = root.AddComponent<Game::Level::Modules::EmployeeModuleView>();
    view.CashierPool = &Pool(staff, "CashierPool", cashier, working);
    view.RestockerPool = &Pool(staff, "RestockerPool", restocker, working);
    view._employeeSpawmPoint = &door;
    view._employeeRemovePoint = &exit;
    view._restockerWaitPoint = &wait;
    view._restockerDropProductBoxPoint = &drop;
    view._cashierAdsBoardItemView = &cashierBoard.item;
    view._restockerAdsBoardItemView = &restockerBoard.item;
}

}  // namespace content::level
