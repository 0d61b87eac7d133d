#include "content/startup/startup.h"

#include "characters/camera/camera_controller.h"
#include "content/loading/loading_screen.h"
#include "content/sound/sound_builder.h"
#include "content/startup/splash.h"
#include "content/ui/cart_hud.h"
#include "content/ui/checkout_hud.h"
#include "content/ui/daily_report_hud.h"
#include "content/ui/decor_tex_hud.h"
#include "content/ui/developer_hud.h"
#include "content/ui/gacha_hud.h"
#include "content/ui/gameplay_hud.h"
#include "content/ui/holding_hud.h"
#include "content/ui/level_up_hud.h"
#include "content/ui/market_notice_hud.h"
#include "content/ui/rating_hud.h"
#include "content/ui/set_price_hud.h"
#include "content/ui/settings_hud.h"
#include "content/ui/shop_window.h"
#include "content/ui/theme.h"
#include "content/ui/tutorial_hud.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "foundation/startup/game_start_behaviour.h"
#include "foundation/startup/splash_screen_hud_view.h"
#include "hud/base/game_view.h"
#include "hud/checkout/checkout_hud_view.h"
#include "hud/decor/decor_tex_container_hud_view.h"
#include "hud/developer/developer_hud_view.h"
#include "hud/gacha/gacha_hud_view.h"
#include "hud/gameplay/game_play_hud_view.h"
#include "hud/holding/holding_product_box_mediator.h"
#include "hud/holding/holding_shelf_mediator.h"
#include "hud/indicator/notification_controller.h"
#include "hud/levelup/level_up_hud_view.h"
#include "hud/market/market_price_noti_hud_view.h"
#include "hud/price/set_price_product_mediator.h"
#include "hud/rating/rating_view.h"
#include "hud/report/daily_report_hud_view.h"
#include "hud/settings/settings_hud_view.h"
#include "menus/cart/cart_hud_view.h"
#include "menus/shop/shop_container_mediator.h"
#include "menus/store/store_content.h"

namespace content::startup {

namespace {
constexpr int kHudOrder = 50;  // over the store, under the boot loading screen
}

void BuildStartupScene(engine::World& world) {
    sound::PrepareSoundClips(sound::SoundClipRate(world));  // synthesised while the screens are built
    engine::Scene& scene = world.CreateScene("Startup", kStartupScene);
    engine::Node& root = scene.CreateNode("GameStart");
    root.SetActive(false);  // everything is in place before anything wakes
    ui::Theme theme(world.System<engine::UiSystem>());

    engine::Node& screens = theme.ScreenCanvas(root, "HudCanvas", kHudOrder);
    auto& gameView = root.AddComponent<Game::UI::Hud::GameView>();
    // Built first, so the splash covers it while both show.
    auto& gameplay = ui::BuildGameplayHudView(theme, world.System<engine::UiSystem>(), screens);
    const ui::HoldingHudViews holding = ui::BuildHoldingHudViews(theme, world.System<engine::UiSystem>(), screens);
    // Under the cards and the shop window, which may open over the desk.
    auto& checkout = ui::BuildCheckoutHudView(theme, world.System<engine::UiSystem>(), screens);
    // Over the holding HUDs: a modal card.
    auto& setPrice = ui::BuildSetPriceHudView(theme, world.System<engine::UiSystem>(), screens);
    // Under the shop window, which its ticket waiver opens over it.
    gameView.Huds.push_back(&ui::BuildDailyReportHudView(theme, world.System<engine::UiSystem>(), screens));
    // Over the set-price card: the shop window, and its cart panel over it.
    auto& shopWindow = ui::BuildShopWindowView(theme, world.System<engine::UiSystem>(), screens);
    auto& cart =
        ui::BuildCartHudView(theme, world.System<engine::UiSystem>(), screens, *shopWindow.Window()->storeContent);
    gameView.Huds.push_back(&BuildSplash(theme, screens));
    gameView.Huds.push_back(&gameplay);
    gameView.Huds.push_back(holding.box);
    gameView.Huds.push_back(holding.shelf);
    gameView.Huds.push_back(&setPrice);
    gameView.Huds.push_back(&shopWindow);
    gameView.Huds.push_back(&cart);
    gameView.Huds.push_back(&checkout);
    // Over the shop window, which it opens from and returns to.
    gameView.Huds.push_back(&ui::BuildGachaHudView(theme, world.System<engine::UiSystem>(), screens));
    gameView.Huds.push_back(&ui::BuildLevelUpHudView(theme, world.System<engine::UiSystem>(), screens));
    gameView.Huds.push_back(&ui::BuildMarketNoticeHudView(theme, world.System<engine::UiSystem>(), screens));
    gameView.Huds.push_back(&ui::BuildDecorTexHudView(theme, world.System<engine::UiSystem>(), screens));
    // Over the gameplay HUD that opens it.
    gameView.Huds.push_back(&ui::BuildSettingsHudView(theme, world.System<engine::UiSystem>(), screens));
    gameView.Huds.push_back(&ui::BuildDeveloperHudView(theme, world.System<engine::UiSystem>(), screens));
    ui::BuildRatingPopup(theme, world.System<engine::UiSystem>(), screens);  // not a HUD: it queues itself
    gameView.Huds.push_back(&ui::BuildTutorialHudView(theme, world.System<engine::UiSystem>(), root));

    // A follow camera standing by; its camera draws nothing, the game looks through the player's.
    engine::Node& rig = root.AddChild("CameraRig");
    engine::Node& lens = rig.AddChild("Camera");
    lens.SetLocalPosition({0, 6, -8});
    lens.SetLocalEulerAngles({35, 0, 0});
    auto& rigCamera = lens.AddComponent<engine::Camera>();
    rigCamera.SetEnabled(false);
    auto& follow = rig.AddComponent<Game::Level::CameraController>();
    follow._camera = &rigCamera;
    gameView.CameraController = &follow;
    root.AddComponent<Game::States::GameStartBehaviour>();
    root.AddComponent<Game::UI::NotificationController>();  // the red dots' registry, injected by the HUDs
    loading::BuildLoadingScreen(theme, root);
    sound::BuildSoundManager(root.AddChild("Sound"));
    world.DontDestroyOnLoad(root);
    root.SetActive(true);
}

}  // namespace content::startup
