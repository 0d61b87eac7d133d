/*
 * Assembles the level scene under one root node, each step adding its branch and some handing on
 * references that later steps need. The shop comes before what stands in it, and the player before
 * the HUD, which takes the player's controller. BuildLevelView looks parts up by node name, so it
 * has to follow the sun, the desk and the machine. The root itself ends up carrying the module
 * views and the quest components.
 */
#include "content/level/level.h"
#include "content/level/night_sky.h"

#include "characters/player/first_person_controller.h"
#include "characters/player/player_view.h"
#include "content/level/checkout.h"
#include "content/level/level_view.h"
#include "content/level/machine.h"
#include "content/level/materials.h"
#include "content/level/people.h"
#include "content/level/player.h"
#include "content/level/pool_view.h"
#include "content/level/preview_box_panel.h"
#include "content/level/sections.h"
#include "content/level/shop_building.h"
#include "content/level/shop_fixtures.h"
#include "content/level/staff.h"
#include "content/level/street.h"
#include "content/level/style_materials.h"
#include "content/models/guide_arrow.h"
#include "content/ui/gameplay_hud.h"
#include "content/ui/theme.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "progression/offers/offer_ads_module.h"
#include "progression/offers/reward_free_module.h"
#include "progression/quest/quest_system.h"
#include "progression/quest/quest_tracking.h"
#include "progression/styles/decor_tex_module.h"
#include "progression/tutorial/tut_system_module.h"
#include "world/deliver/deliver_module.h"
#include "world/entity/item_view.h"
#include "world/sign/open_close_sign_view.h"

namespace content::level {

namespace {

// The tutorial's arrow (hidden until a step points somewhere) and the fixed things its steps point at.
void BuildTutorialView(engine::Node& root, const ShopFixtures& fixtures) {
    // TableCheckOutObj is left for BuildLevel to set, since its target comes from BuildCheckout
    // and not from the fixtures.
    auto& view = root.AddComponent<Game::Level::Modules::TutSystemModuleView>();
    engine::Node& arrow = root.AddChild("TutArrow");
    engine::Node& bob = arrow.AddChild("Bob");
    // Big enough to catch the eye from the far end of the store.
    models::BuildGuideArrow(bob, "Arrow").SetLocalScale(engine::Vec3(1.3f));
    // Switching off the outer node hides the bob and the arrow model beneath it too; the view
    // keeps pointers to both nodes.
    arrow.SetActive(false);
    view.ArrowContainer = &arrow;
    view.ArrowContainerChild = &bob;
    view.LaptopObj = &fixtures.laptop.GetNode();
    view.TabOpenCloseObj = &fixtures.sign.GetNode();
    view.TrashBin = &fixtures.trashCan.GetNode();
}

}  // namespace

void BuildLevel(engine::Scene& scene) {
    engine::World& world = scene.GetWorld();
    engine::Node& root = scene.CreateNode("Level");
    LevelMaterials materials = LevelMaterials::Make();

    // BuildLevelView finds the light by this node's name, so a rename here has to be made there as
    // well.
    engine::Node& sun = root.AddChild("Sun");
    sun.SetLocalEulerAngles({48, -35, 0});  // afternoon light over the left shoulder of the shop
    auto& sunLight =
        sun.AddComponent<engine::Light>(engine::Light::Type::Directional, engine::Color::Hex(0xfff1dc), 0.95f);

    // A warm ground bounce, so rooms out of the sun stay friendly.
    if (auto* renderer = world.GetSystem<engine::Renderer>()) {
        // These settings live in the world's renderer, not on a node under root. Without a
        // renderer they are skipped and the level is still built.
        renderer->environment.groundTint = engine::Color::Hex(0xb9a68c);
        renderer->environment.ambientIntensity = 0.75f;
    }
    // The reference is weak, so NightSky does not keep the light alive.
    sun.AddComponent<NightSky>().sun = engine::Weak<engine::Light>(&sunLight);

    BuildStreet(root, materials);
    engine::Node& shop = BuildShop(root, materials);
    BuildSections(root, shop, materials);
    const ShopFixtures fixtures = BuildShopFixtures(shop);
    // The returned node has to carry both FirstPersonController and PlayerView, as both are
    // fetched from it and dereferenced below.
    engine::Node& body = BuildPlayer(root);

    ui::Theme theme(world.System<engine::UiSystem>());
    engine::Node& hud =
        ui::BuildGameplayHud(theme, root, *body.GetComponent<Game::Level::Player::FirstPersonController>());
    // Kept in a local because the tutorial view, which needs the aim point, is only added further
    // down.
    const CheckoutParts checkout = BuildCheckout(theme, shop);
    BuildMachine(theme, shop);
    Game::Level::Entity::PreviewBoxView& preview = BuildPreviewBoxPanel(theme, root);
    BuildPeople(root);
    BuildStaff(theme, root, shop, materials);
    // The HUD goes in as the input layer, where BuildLevelView looks for the joystick. The braces
    // make a temporary LevelParts that lasts only for this call.
    BuildLevelView(root, {hud, *body.GetComponent<Game::Level::Player::PlayerView>(), fixtures, preview});
    BuildPoolView(root);
    root.AddComponent<Game::Level::Modules::DeliverModuleView>();
    BuildTutorialView(root, fixtures);
    // BuildTutorialView has to run first, as it adds the component fetched here.
    root.GetComponent<Game::Level::Modules::TutSystemModuleView>()->TableCheckOutObj = &checkout.tutorialAim;
    root.AddComponent<Game::Level::Modules::RewardFreeModuleView>();
    root.AddComponent<Game::Level::Modules::OfferAdsModuleView>();
    RegisterStyleMaterials(world);
    root.AddComponent<Game::Level::Modules::DecorTexModuleView>();
    WireSign(root.AddComponent<Game::Level::Modules::OpenCloseSignView>(), fixtures);
    root.AddComponent<Game::Quest::QuestTracking>();  // the quest counters live with the level
    root.AddComponent<Game::Quest::QuestSystem>();    // and the quests made of them
}

}  // namespace content::level
