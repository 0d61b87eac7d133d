// The level's reference holder sits on the level's root and points at the parts the level is built of.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "characters/player/first_person_controller.h"
#include "content/level/level.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "support/play_fixture.h"
#include "world/level/level_view.h"

namespace {

// The level as the game builds it, on the game's systems.
struct LevelViewContentTest : play::PlayFixture {
    engine::Node* root = nullptr;

    LevelViewContentTest() {
        ui->LoadStandardFonts();
        engine::Scene& scene = world.CreateScene("Level", 1);
        content::level::BuildLevel(scene);
        for (engine::Node* node : scene.RootNodes())
            if (node->Name() == "Level") root = node;
        Frame();
    }
    engine::Node& Root() {
        if (!root) throw std::runtime_error("no level root");
        return *root;
    }
};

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
    ASSERT_NE(view->Light(), nullptr);
    EXPECT_EQ(view->Light()->type, engine::Light::Type::Directional);

    ASSERT_EQ(view->StoreLights().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(view->StoreLights()[i]->GetNode().Name(), "ShopLamp" + std::to_string(i));
    view->SetStoreLightOnOff(false);
    for (const auto& lamp : view->StoreLights()) EXPECT_FALSE(lamp->Enabled());
    EXPECT_TRUE(view->Light()->Enabled()) << "the sun is not a store light";
    view->SetStoreLightOnOff(true);
    for (const auto& lamp : view->StoreLights()) EXPECT_TRUE(lamp->Enabled());

    // Not in the level yet.
    EXPECT_EQ(view->LightSwitchView(), nullptr);
    EXPECT_EQ(view->LaptopItemView(), nullptr);
    EXPECT_EQ(view->SignOpenCloseView(), nullptr);
    EXPECT_EQ(view->TrashCanItemView(), nullptr);
    EXPECT_EQ(view->CheckoutView(), nullptr);
}

}  // namespace
