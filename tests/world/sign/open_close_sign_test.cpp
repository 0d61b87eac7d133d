// The door sign follows the hub's sign events from the module's start to its end: models, glow, and the saved
// flag the hub keeps; and it starts closed until the saved state is shown.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/injection.h"
#include "world/hub/hub_fixture.h"
#include "world/sign/open_close_sign_module.h"
#include "world/sign/open_close_sign_view.h"

namespace Game::Level::Modules {
namespace {

class SignTest : public Managers::HubFixture {
protected:
    SignTest() {
        root->Install(std::make_shared<Injection::Injector>(root));
        root->InstallByType<Managers::GameManager>(*hub);
    }

    // A sign with both models and, when `withMaterial`, a glowing part with a material shared with the shop front.
    OpenCloseSignView& MakeSign(bool withMaterial = true) {
        engine::Node& node = scene.CreateNode("Sign");
        auto& view = node.AddComponent<OpenCloseSignView>();
        view.openSignDoorModel = &node.AddChild("Open");
        view.closeSignDoorModel = &node.AddChild("Closed");
        engine::Node& glow = node.AddChild("Glow");
        view.signMeshRenderer = &glow.AddComponent<engine::MeshRenderer>(
            nullptr, withMaterial ? shared : std::shared_ptr<engine::Material>());
        return view;
    }

    std::shared_ptr<OpenCloseSignModule> StartModule(OpenCloseSignView* view) {
        auto module = std::make_shared<OpenCloseSignModule>(view);
        root->Get<Injection::Injector>().Inject(*module);
        module->Initialize();
        return module;
    }

    static bool ShowsOpen(const OpenCloseSignView& view) {
        return view.openSignDoorModel->ActiveSelf() && !view.closeSignDoorModel->ActiveSelf();
    }
    static bool ShowsClosed(const OpenCloseSignView& view) {
        return !view.openSignDoorModel->ActiveSelf() && view.closeSignDoorModel->ActiveSelf();
    }
    static engine::Color Glow(const OpenCloseSignView& view) {
        return view.signMeshRenderer->SharedMaterial()->Emission();
    }

    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    engine::Scene& scene = engine.GetWorld().CreateScene("sign");
    std::shared_ptr<engine::Material> shared = engine::Material::Create("ShopFront");
};

TEST_F(SignTest, StartsClosedThenFollowsEveryOpenAndCloseOfTheHub) {
    OpenCloseSignView& view = MakeSign();
    view.openSignDoorModel->SetActive(true);
    view.closeSignDoorModel->SetActive(false);
    auto module = StartModule(&view);
    EXPECT_TRUE(ShowsClosed(view));
    EXPECT_EQ(Glow(view), OpenCloseSignView::kCloseSignEmissionColor);

    hub->SetSignOpenClose(true);
    EXPECT_TRUE(ShowsOpen(view));
    EXPECT_EQ(Glow(view), OpenCloseSignView::kOpenSignEmissionColor);
    EXPECT_TRUE(hub->Model->IsOpenStore());
    // The glow is the sign's own: the material it shared is untouched.
    EXPECT_EQ(shared->Emission(), engine::Material().Emission());

    hub->SetSignOpenClose(false);
    EXPECT_TRUE(ShowsClosed(view));
    EXPECT_EQ(Glow(view), OpenCloseSignView::kCloseSignEmissionColor);
    EXPECT_FALSE(hub->Model->IsOpenStore());

    // After Dispose the sign no longer follows.
    module->Dispose();
    hub->SetSignOpenClose(true);
    EXPECT_TRUE(ShowsClosed(view));
    EXPECT_EQ(hub->OPEN_SIGN_DOOR.Count(), 0);
    EXPECT_EQ(hub->CLOSE_SIGN_DOOR.Count(), 0);
}

TEST_F(SignTest, ASavedOpenStoreShowsOpenAndGreenBeforeTheSignsFirstFrame) {
    Data().IsSignOpen = true;
    OpenCloseSignView& view = MakeSign();
    auto module = StartModule(&view);
    EXPECT_TRUE(ShowsClosed(view));
    // As the gameplay state does right after the modules.
    hub->SetSignOpenClose(hub->Model->IsOpenStore());
    EXPECT_TRUE(ShowsOpen(view));
    EXPECT_EQ(Glow(view), OpenCloseSignView::kOpenSignEmissionColor);
    engine.Frame();
    EXPECT_EQ(Glow(view), OpenCloseSignView::kOpenSignEmissionColor);
    module->Dispose();
}

TEST_F(SignTest, WithoutAMaterialOrAnyViewTheSignStillWorks) {
    OpenCloseSignView& bare = MakeSign(false);
    auto module = StartModule(&bare);
    hub->SetSignOpenClose(true);
    EXPECT_TRUE(ShowsOpen(bare));
    EXPECT_EQ(bare.signMeshRenderer->SharedMaterial(), nullptr);
    module->Dispose();

    // A level without the sign: the module keeps its place and the hub's events have no listener.
    auto none = StartModule(nullptr);
    hub->SetSignOpenClose(false);
    EXPECT_EQ(hub->CLOSE_SIGN_DOOR.Count(), 0);
    none->Dispose();
}

}  // namespace
}  // namespace Game::Level::Modules
