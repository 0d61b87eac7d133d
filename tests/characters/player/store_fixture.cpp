/*
 * Builds the scene that StartPlay runs on: first the floor, player, clock, pools and level view,
 * then the HUD screens. Both builders leave bare pointers in the fixture's members, which
 * StartPlay hands to the injector and the tests read or move later. The components are wired by
 * hand here, because StartPlay creates the pool, player and HUD controllers on top of them
 * afterwards. The pool gets its objects through lookup functions over a switched-off branch of
 * template nodes.
 */
#include "characters/player/store_fixture.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace play {

namespace {

using Game::Level::Layers::kIgnoreRaycast;
using Game::Level::Layers::kItem;

// A carton as the pools copy it: a body with its collider and item on one object, and one slot point inside.
engine::Node& BoxTemplate(engine::Node& parent) {
    engine::Node& node = parent.AddChild("BoxTemplate");
    auto& body = node.AddComponent<engine::Rigidbody>();
    auto& collider = node.AddComponent<engine::BoxCollider>(engine::Vec3(0.4f, 0.3f, 0.3f));
    node.AddComponent<ItemView>();
    engine::Node& inside = node.AddChild("Inside");
    auto& slots = inside.AddComponent<Game::Level::Entity::ProductSlotView>();
    slots.slots.emplace_back(&inside.AddChild("Slot"));
    auto& view = node.AddComponent<Game::Level::Entity::ProductBoxView>();
    view.productBoxType = Game::Config::ProductBoxType::Box;
    view.rigidbody = &body;
    view.collider = &collider;
    view.productSlotView = &slots;
    return node;
}

// The placement trigger reaches 2 cm into the floor from a body standing on it.
void AddPlacement(engine::Node& node, engine::Vec3 size) {
    engine::Node& placement = node.AddChild("Placement");
    placement.SetLayer(kIgnoreRaycast);
    // The size loses 2 cm in x and z, 1 cm on each side, so pieces set edge to edge do not overlap
    // sideways. The height is kept and the centre lowered: for a piece 0.6 high the trigger spans
    // y from -0.02 to 0.58.
    placement
        .AddComponent<engine::BoxCollider>(size - engine::Vec3(0.02f, 0, 0.02f), engine::Vec3(0, size.y / 2 - 0.02f, 0))
        .SetTrigger(true);
    placement.AddComponent<Game::Level::Entity::PlacementTrigger>();
}

engine::Node& DecorationTemplate(engine::Node& parent, Game::Config::DecorationItemType type) {
    const engine::Vec3 size{0.5f, 0.6f, 0.5f};
    engine::Node& node = parent.AddChild("DecorationTemplate");
    node.SetTag("Decoration");
    node.SetLayer(kItem);
    // Raising the centre by half the height puts the node's origin at the middle of the base: this
    // collider spans y from 0 to 0.6, so a piece at floor height stands on the floor instead of
    // sinking in.
    node.AddComponent<engine::BoxCollider>(size, engine::Vec3(0, size.y / 2, 0));
    auto& item = node.AddComponent<ItemView>();
    item.SetType(ItemType::LongHold);
    auto& view = node.AddComponent<Game::Level::Entity::DecorationItemView>();
    view.decorationItemType = type;
    view.itemView = &item;
    AddPlacement(node, size);
    return node;
}

// A shelf body without racks: enough to be moved, placed and saved.
engine::Node& FurnitureTemplate(engine::Node& parent, Game::Config::FurnitureType type) {
    const engine::Vec3 size{1.0f, 1.2f, 0.5f};
    engine::Node& node = parent.AddChild("ShelfTemplate");
    node.SetTag("Shelf");
    node.SetLayer(kItem);
    node.AddComponent<engine::BoxCollider>(size, engine::Vec3(0, size.y / 2, 0));
    auto& item = node.AddComponent<ItemView>();
    item.SetType(ItemType::LongHold);
    auto& view = node.AddComponent<Game::Level::Entity::ShelfView>();
    view.furnitureType = type;
    view.itemView = &item;
    AddPlacement(node, size);
    return node;
}

}  // namespace

// Order matters: the player view and camera must exist before the level view's references are
// filled, and `poolView` before BuildTemplates writes to it.
void StoreFixture::BuildScene() {
    engine::Node& floor = Floor();
    floor.SetTag("Floor");
    floor.SetLayer(Game::Level::Layers::kFloor);
    Player made = MakePlayer();
    body = &made.body;
    // Read by position, so MakePlayer has to make the camera the pivot's first child. The hands
    // added next come after it.
    camera = made.pivot.Child(0).GetComponent<engine::Camera>();
    pivot = &made.pivot;
    // A child of the pivot rather than of the body, so what is carried follows the pitch set by
    // LookAt as well as the turn.
    hands = &made.pivot.AddChild("Hands");
    hands->SetLocalPosition({0, -0.45f, 0.8f});
    // A node apart from the body, so a test can switch the sensor off and on while the player
    // stays active.
    wallSensor = &body->AddChild("WallSensor");
    wallSensor->SetLayer(kIgnoreRaycast);
    wallSensor->AddComponent<engine::Rigidbody>().SetKinematic(true);
    // Spans 0.4 m to each side of the body and y from 0.05 to 1.65, which keeps it clear of a
    // floor at height 0. A block 0.2 deep centred at z 0.3 reaches from 0.2 to 0.4 and so overlaps
    // it.
    wallSensor->AddComponent<engine::BoxCollider>(engine::Vec3(0.8f, 1.6f, 0.8f), engine::Vec3(0, 0.85f, 0))
        .SetTrigger(true);
    auto& sensor = wallSensor->AddComponent<Game::Level::Player::PlayerDetectCollideHelper>();
    playerView = &body->AddComponent<PlayerView>();
    playerView->_firstPersonController = &made.look;
    playerView->_inventoryHolder = hands;
    playerView->_playerDetectCollideHelper = &sensor;
    Stick stick = MakeStick(&made.look);

    // The driver keeps a bare pointer, so the fixture's shared timer must live as long as frames
    // are run.
    level.AddChild("Clock").AddComponent<ClockDriver>().timer = timer.get();

    engine::Node& pools = level.AddChild("Pools");
    poolView = &pools.AddComponent<Game::Level::Modules::GOPoolModuleView>();
    poolView->RootPool = &pools;
    engine::Node& drop = pools.AddChild("DropPoint");
    // Away from the player at the origin. A carton 0.3 high, centred here, has its underside at y
    // 0.15 and starts above the floor.
    drop.SetPosition({3, 0.3f, 3});
    poolView->ProductBoxDropPoint = &drop;
    BuildTemplates(pools);

    Game::Level::LevelView::References refs;
    refs.playerView = playerView;
    refs.mainCamera = camera;
    refs.firstPersonController = &made.look;
    refs.uiVirtualJoystick = &stick.area;
    refs.yShelfOffset = 0;  // a piece out of its box stands on the floor
    levelView = &level.AddChild("LevelView").AddComponent<Game::Level::LevelView>(refs);
}

void StoreFixture::BuildTemplates(engine::Node& pools) {
    engine::Node& templates = pools.AddChild("Templates");
    // Switched off before anything is added, so the templates beneath never become active in the
    // scene themselves.
    templates.SetActive(false);
    engine::Node* box = &BoxTemplate(templates);
    engine::Node* decoration = &DecorationTemplate(templates, kDecoration);
    engine::Node* shelf = &FurnitureTemplate(templates, kFurniture);
    auto& t = poolView->templates;
    // The lambdas outlive this function, so they capture the node pointers by value. A type other
    // than the fixture's constant gets null: Vegetables_Rack finds the shelf, another furniture
    // type finds nothing.
    t.furniture = [shelf](Game::Config::FurnitureType type) { return type == kFurniture ? shelf : nullptr; };
    t.furnitureBox = [box](Game::Config::FurnitureType type) { return type == kFurniture ? box : nullptr; };
    t.decoration = [decoration](Game::Config::DecorationItemType type) {
        return type == kDecoration ? decoration : nullptr;
    };
    // The same carton node serves furniture and decorations alike, so a change to it shows in both
    // kinds of box.
    t.decorationBox = [box](Game::Config::DecorationItemType type) { return type == kDecoration ? box : nullptr; };
}

void StoreFixture::BuildHuds() {
    engine::Node& screens = level.AddChild("Screens");
    gameView = &screens.AddComponent<Game::UI::Hud::GameView>();

    engine::Node& gameplay = screens.AddChild("GamePlayHud");
    auto& gameplayView = gameplay.AddComponent<Game::UI::Hud::GamePlayHudView>();
    // RingShown reads whether this node is active and RingFill how far the image is filled.
    fill = &gameplay.AddChild("Fill").AddComponent<engine::Image>();
    gameplayView._holdingFillImage = fill;
    // The action button at the bottom right, on a canvas of its own so that touches find it.
    engine::Node& pad = ScreenCanvas("ActionPad", 5);
    actionButton = &TouchBox(pad, "AllInButton", {1560, 120}, {240, 240});
    auto& button = actionButton->GetNode().AddComponent<engine::Button>();
    // Sits on the same node as the button it is given, so one touch area serves both.
    auto& hold = actionButton->GetNode().AddComponent<Game::UI::Item2IPointBtn>();
    hold.button = &button;
    gameplayView._allInButton = &hold;
    gameView->Huds.push_back(&gameplayView);

    engine::Node& shelfHud = screens.AddChild("HoldingShelfHud");
    shelfHudView = &shelfHud.AddComponent<Game::UI::Hud::HoldingShelfHudView>();
    cancelButton = &shelfHud.AddChild("Cancel");
    shelfHudView->_buttonCancel = &cancelButton->AddComponent<Game::UI::ItemIPointBtn>();
    storageGroup = &shelfHud.AddChild("Bottom");
    shelfHudView->_bottomGroup = storageGroup;
    gameView->Huds.push_back(shelfHudView);

    engine::Node& boxHud = screens.AddChild("HoldingProductBoxHud");
    boxHudView = &boxHud.AddComponent<Game::UI::Hud::HoldingProductBoxHudView>();
    gameView->Huds.push_back(boxHudView);
}

}  // namespace play
