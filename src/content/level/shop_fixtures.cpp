#include "content/level/shop_fixtures.h"

#include "content/level/layout.h"
#include "content/models/fixtures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "world/entity/item_view.h"
#include "world/sign/open_close_sign_view.h"

namespace content::level {

using Game::Level::Entity::ItemType;
using Game::Level::Entity::ItemView;
using namespace layout;

namespace {

// Every fixture takes taps, and looks (for its hint on the message line).
ItemView& Interactable(engine::Node& item) {
    auto& view = item.AddComponent<ItemView>();
    view.SetType(ItemType::Touchable);
    return view;
}

}  // namespace

ShopFixtures BuildShopFixtures(engine::Node& shop) {
    engine::Node& group = shop.AddChild("Fixtures");

    // The desk stands with its back to the window, so whoever uses the laptop faces into the room.
    models::Fixture laptop = models::BuildLaptop(group);
    laptop.root.SetLocalPosition(kLaptopDesk);
    laptop.root.SetLocalEulerAngles({0, 180, 0});

    models::Fixture bin = models::BuildTrashCan(group);
    bin.root.SetLocalPosition(kTrashCan);
    bin.root.SetLocalEulerAngles({0, 180, 0});  // its pedal and label towards the room

    models::Fixture sign = models::BuildSign(group);
    sign.root.SetLocalPosition(kDoorSign);
    // It hangs in the doorway: a contact shadow at its foot would float in the air under it, a dark smudge beside
    // the board against the awning and the street seen from inside.
    for (auto* part : sign.root.GetComponentsInChildren<engine::MeshRenderer>(true)) part->castShadows = false;

    // The plate's back lies on the wall's inner face; it faces into the room (+Z).
    models::Fixture lightSwitch = models::BuildLightSwitch(group);
    lightSwitch.root.SetLocalPosition(kLightSwitch);

    return {Interactable(laptop.item), Interactable(bin.item), Interactable(sign.item), Interactable(lightSwitch.item)};
}

void WireSign(Game::Level::Modules::OpenCloseSignView& view, const ShopFixtures& fixtures) {
    engine::Node& sign = fixtures.sign.GetNode();
    if (engine::Node* glow = sign.Find("SignGlow")) view.signMeshRenderer = glow->GetComponent<engine::MeshRenderer>();
    view.openSignDoorModel = sign.Find("OpenSign");
    view.closeSignDoorModel = sign.Find("CloseSign");
}

}  // namespace content::level
