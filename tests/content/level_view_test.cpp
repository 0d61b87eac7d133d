// The level's reference holder sits on the level's root and points at the parts the level is built of.
#include <gtest/gtest.h>

#include <string>

#include "characters/player/first_person_controller.h"
#include "characters/player/player_view.h"
#include "engine/anim/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "level_fixture.h"
#include "world/box/preview_box_view.h"
#include "world/entity/item_view.h"
#include "world/level/level_view.h"
#include "world/pool/go_pool_module.h"
#include "world/sign/open_close_sign_view.h"

namespace {

using Game::Level::Entity::ItemType;
using Game::Level::Entity::ItemView;
using LevelViewContentTest = level_test::LevelFixture;

// Compares the references held by the view on the level's root with the node tree that was really
// built: names, parents, layers, components and starting visibility. A test starts from its own
// freshly built level, takes the view from the root and follows its accessors outward to the
// player or the box panel. Pointers that later lines go through are asserted first, because ASSERT
// leaves the test body while EXPECT carries on to the next line.
TEST_F(LevelViewContentTest, FindsThePartsOfTheRealLevel) {
    engine::Node& root = Root();
    auto* view = root.GetComponent<Game::Level::LevelView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->MainCamera(), nullptr);
    EXPECT_EQ(view->MainCamera()->GetNode().Name(), "MainCamera");
    ASSERT_NE(view->FirstPersonController(), nullptr);
    EXPECT_EQ(view->FirstPersonController()->GetNode().Name(), "Player");
    ASSERT_NE(view->UIVirtualJoystick(), nullptr);
    EXPECT_EQ(view->UIVirtualJoystick()->Name(), "UiVirtualJoystick");
    ASSERT_NE(view->InputView(), nullptr);
    EXPECT_TRUE(view->UIVirtualJoystick()->IsChildOf(*view->InputView())) << "hiding the input layer hides the stick";
    ASSERT_NE(view->Light(), nullptr);
    EXPECT_EQ(view->Light()->type, engine::Light::Type::Directional);
    EXPECT_FLOAT_EQ(view->YShelfOffset(), 0.0f) << "a piece being moved stands on the floor, whose top is at 0";

    // Six over the open room, then three in each section, which the switch works as soon as it opens.
    ASSERT_EQ(view->StoreLights().size(), 12u);
    // The position in the list is part of the contract: entry 7 must be the node ShopLamp7. The
    // size assert above keeps the indexing in range.
    for (std::size_t i = 0; i < 12; ++i) {
        engine::Node& lamp = view->StoreLights()[i]->GetNode();
        EXPECT_EQ(lamp.Name(), "ShopLamp" + std::to_string(i));
        // Indices 0 to 5 belong to the open room, 6 to 8 to the first section and 9 to 11 to the
        // second, so lamp 8 is expected under SectionRoom_1 and lamp 9 under SectionRoom_2.
        const char* room = i < 6 ? "Shop" : i < 9 ? "SectionRoom_1" : "SectionRoom_2";
        EXPECT_EQ(lamp.Parent()->Name(), room) << lamp.Name();
    }
    // Off and then on, so the lamps have to change between the two loops: a call that did nothing
    // would fail one of them whatever state the lamps began in. The sun is checked while the lamps
    // are off, the moment at which a switch reaching too far would show.
    view->SetStoreLightOnOff(false);
    for (const auto& lamp : view->StoreLights()) EXPECT_FALSE(lamp->Enabled());
    EXPECT_TRUE(view->Light()->Enabled()) << "the sun is not a store light";
    view->SetStoreLightOnOff(true);
    for (const auto& lamp : view->StoreLights()) EXPECT_TRUE(lamp->Enabled());

    // The fixed items, each a touchable item on the item layer with its collider.
    struct Expected {
        // Held as the common item type, so that views of different kinds can go through the same
        // checks.
        ItemView* view;
        const char* node;
    };
    for (auto [item, name] :
         {Expected{view->LaptopItemView(), "Laptop"}, Expected{view->TrashCanItemView(), "TrashCan"},
          Expected{view->SignOpenCloseView(), "OpenCloseSign"}, Expected{view->LightSwitchView(), "LightSwitch"}}) {
        // A missing item ends the whole test here, not just this round of the loop; the name in
        // the message tells which one it was.
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->GetNode().Name(), name);
        EXPECT_EQ(item->Type(), ItemType::Touchable) << name;
        EXPECT_EQ(item->GetNode().Layer(), Game::Level::Entity::kItemLayer) << name;
        EXPECT_NE(item->collider.Get(), nullptr) << name;
    }
    EXPECT_TRUE(view->TrashCanItemView()->GetNode().CompareTag("TrashCan"));
    EXPECT_NE(view->LightSwitchView()->GetNode().GetComponent<engine::Animation>(), nullptr)
        << "the switch's clips play on its own object";

    // The sign's view drives the sign in the doorway.
    auto* sign = root.GetComponent<Game::Level::Modules::OpenCloseSignView>();
    ASSERT_NE(sign, nullptr);
    engine::Node& signNode = view->SignOpenCloseView()->GetNode();
    // These fields are gone through by the child checks below, so all three are asserted before
    // the first of those.
    ASSERT_NE(sign->openSignDoorModel.Get(), nullptr);
    ASSERT_NE(sign->closeSignDoorModel.Get(), nullptr);
    ASSERT_NE(sign->signMeshRenderer.Get(), nullptr);
    EXPECT_TRUE(sign->openSignDoorModel->IsChildOf(signNode));
    EXPECT_TRUE(sign->closeSignDoorModel->IsChildOf(signNode));
    EXPECT_TRUE(sign->signMeshRenderer->GetNode().IsChildOf(signNode));

    // The pools' view beside it, where the gameplay state looks for module views, with templates from the content.
    auto* pool = root.GetComponent<Game::Level::Modules::GOPoolModuleView>();
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->RootPool.Get(), nullptr);
    EXPECT_NE(pool->ProductBoxDropPoint.Get(), nullptr);
    // The template sources are callables held by the view; they must be set before the calls below
    // can be made.
    ASSERT_TRUE(pool->templates.product && pool->templates.productBox && pool->templates.furniture);
    engine::Node* apple = pool->templates.product(Game::Level::Entity::ProductType::Apple);
    ASSERT_NE(apple, nullptr);
    EXPECT_FALSE(apple->ActiveInHierarchy()) << "a template is never live in the store";
    EXPECT_NE(pool->templates.furniture(Game::Config::FurnitureType::Vegetables_Rack), nullptr);

    EXPECT_NE(view->CheckoutView(), nullptr);
    EXPECT_NE(view->BasketTakingPosition(), nullptr);
    EXPECT_NE(view->CheckoutMachineView(), nullptr);
}

// Reaches the player through the level's view, then checks how his carry point and wall detector
// are attached to the body.
TEST_F(LevelViewContentTest, ThePlayerBodyCarriesItsViewAndParts) {
    auto* view = Root().GetComponent<Game::Level::LevelView>();
    ASSERT_NE(view, nullptr);
    Game::Level::Player::PlayerView* player = view->PlayerView();
    ASSERT_NE(player, nullptr);
    // The same controller has to be reached by both routes, from the level's view and from the
    // player's own; otherwise the two would be steering different bodies.
    EXPECT_EQ(player->GetFirstPersonController(), view->FirstPersonController());

    // The carry point rides with the pitching pivot, ahead of and below the eye.
    engine::Node* holder = player->InventoryHolder();
    ASSERT_NE(holder, nullptr);
    // Because the parent is the camera target, the local offsets checked next are measured in the
    // pivot's space and keep their meaning when the view pitches: more than 0.4 along z and more
    // than 0.2 down.
    EXPECT_EQ(holder->Parent(), view->FirstPersonController()->CameraTarget.Get());
    EXPECT_GT(holder->LocalPosition().z, 0.4f);
    EXPECT_LT(holder->LocalPosition().y, -0.2f);
    EXPECT_NE(player->AimPosition(), player->GetNode().Position()) << "the aim point is its own";

    // The wall detector: a trigger on the player's layer (so neither the look rays nor the ground check see
    // it), wider than the walking capsule with its skin.
    Game::Level::Player::PlayerDetectCollideHelper* detector = player->GetPlayerDetectCollideHelper();
    ASSERT_NE(detector, nullptr);
    auto* trigger = detector->GetNode().GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(detector->GetNode().Layer(), play::kPlayerLayer);
    auto* body = player->GetNode().GetComponent<engine::CharacterController>();
    ASSERT_NE(body, nullptr);
    // Strictly wider: a body of radius 0.3 with a skin of 0.05, say, would need a trigger above
    // 0.35. A trigger no wider than that could miss a wall the body is held off from by its skin.
    EXPECT_GT(trigger->Radius(), body->Radius() + body->SkinWidth());
}

// Checks that the panel's fields are filled in, that its sprite lookup answers, and that both of
// its displays start hidden.
TEST_F(LevelViewContentTest, TheBoxPreviewPanelHasItsWidgets) {
    auto* view = Root().GetComponent<Game::Level::LevelView>();
    ASSERT_NE(view, nullptr);
    Game::Level::Entity::PreviewBoxView* panel = view->PreviewBoxView();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->parentInfo.Get(), nullptr);
    ASSERT_NE(panel->canvasInfo.Get(), nullptr);
    ASSERT_NE(panel->parentInfoHold.Get(), nullptr);
    EXPECT_NE(panel->productIcon.Get(), nullptr);
    EXPECT_NE(panel->txtProductName.Get(), nullptr);
    EXPECT_NE(panel->txtProductBoxRemain.Get(), nullptr);
    EXPECT_NE(panel->txtProductBoxHoldRemain.Get(), nullptr);
    EXPECT_NE(panel->verticalLayoutGroupHold.Get(), nullptr);
    EXPECT_NE(panel->spriteEmptyBox, nullptr);
    EXPECT_NE(panel->spriteEmptyTray, nullptr);
    // The lookup is a callable and must be set before the three calls below. Two known names and
    // one unknown one are tried together: the hits show that it works, the miss that an unknown
    // name gives null and not some substitute picture.
    ASSERT_TRUE(panel->spriteByName);
    EXPECT_NE(panel->spriteByName("icon/product/Apple"), nullptr);
    EXPECT_NE(panel->spriteByName("icon/furniture/Shelf"), nullptr);
    EXPECT_EQ(panel->spriteByName("icon/product/NoSuchThing"), nullptr);
    // Both are world-space canvases, hidden until a box shows them.
    for (engine::Node* canvas : {panel->canvasInfo.Get(), panel->parentInfoHold->Find("CanvasHold")}) {
        // The second canvas is found by name and not through a field, so it can still be null
        // after the asserts above.
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(canvas->GetComponent<engine::Canvas>(), nullptr);
        EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->GetRenderMode(), engine::Canvas::RenderMode::WorldSpace);
    }
    // ActiveSelf reads the node's own flag, so the two have to be switched off themselves and not
    // merely sit under a hidden parent.
    EXPECT_FALSE(panel->parentInfo->ActiveSelf());
    EXPECT_FALSE(panel->parentInfoHold->ActiveSelf());
    EXPECT_EQ(panel->parentInfoHold->Parent(), &Root()) << "the holding label rests under the level's root";
}

}  // namespace
