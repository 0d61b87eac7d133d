// The settings popup over a small world: the stored settings of the hub's fixture, a screen, a renderer (no
// drawing), the sound on the silent driver with a sound manager, a first-person controller on the level view,
// and the popup's view with bare controls, as the content wires it. Tests move the real controls.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "characters/player/first_person_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "foundation/core/sound/sound_manager.h"
#include "hud/base/game_view.h"
#include "hud/base/hud_manager.h"
#include "hud/settings/settings_hud_mediator.h"
#include "world/hub/hub_fixture.h"
#include "world/level/level_view.h"

namespace Game::UI::Hud {

// Adds the popup's surroundings to the hub fixture, which supplies the engine, the settings and
// the config. The constructor builds the scene objects, installs them in `root` and injects the
// HudManager last. Tests usually Store a text, Open the popup, work its Controls and read back
// Stored, VolumeDb or Text.
class SettingsFixture : public Managers::HubFixture {
protected:
    SettingsFixture() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        screen.size = {1600, 900};
        engine.GetWorld().SetSystem<engine::Screen>(&screen);
        renderer = &engine.AddSystem(std::make_unique<engine::Renderer>(engine.GetWorld()));
        // Created after SDL_AUDIODRIVER is set, since SDL reads the variable when audio starts.
        // The 0 passed to setenv keeps a driver already chosen in the environment. The engine owns
        // this system and the renderer; the members only point at them.
        audio = &engine.AddSystem(std::make_unique<engine::Audio>(engine));

        engine::Node& sound = scene.CreateNode("Sound");
        auto& manager = sound.AddComponent<Core::SoundManager>();
        manager._soundFXSource = &sound.AddChild("FX").AddComponent<engine::AudioSource>();
        manager._musicFXSource = &sound.AddChild("Music").AddComponent<engine::AudioSource>();
        sounds = &manager;

        // The body never runs a frame here: only its look speeds count.
        engine::Node& body = scene.CreateNode("Player");
        // Switched off before the controller is added, so the component is never active, not even
        // briefly.
        body.SetActive(false);
        controller = &body.AddComponent<Level::Player::FirstPersonController>();
        Level::LevelView::References refs;
        refs.firstPersonController = controller;
        levelView = &scene.CreateNode("Level").AddComponent<Level::LevelView>(refs);

        engine::Node& screens = scene.CreateNode("Hud");
        // Kept inactive while the view is wired and the services are installed. It is activated as
        // the last step, when everything it may look up is in place.
        screens.SetActive(false);
        auto& gameView = screens.AddComponent<GameView>();
        BuildView(screens.AddChild("SettingsHud"));
        // The view joins the list before the GameView is installed and the HudManager is injected.
        gameView.Huds.push_back(view);

        // Kept as a member too, so tests see the same object the context hands out.
        settingConfig = Config::SettingConfig::Load();
        root->Install(std::make_shared<Injection::Injector>(root));
        root->InstallByType<GameView>(gameView);
        root->InstallByType<Level::LevelView>(*levelView);
        root->InstallByType<Config::GameConfig>(config);
        root->Install(settingConfig);
        auto hud = std::make_shared<HudManager>();
        root->Install(hud);
        // The injector can only supply what is installed already, so this follows all the Install
        // calls. `hud` is a local pointer; the context keeps the manager alive for the raw
        // `hudManager`.
        root->Get<Injection::Injector>().Inject(*hud);
        hudManager = hud.get();
        screens.SetActive(true);
    }
    // Closes a popup the test left open while the view, the context and the systems all still
    // exist; members are destroyed only after this body.
    ~SettingsFixture() override {
        if (hudManager->IsHUDShowing<SettingsHudMediator>()) hudManager->HideAdditional<SettingsHudMediator>();
        engine.GetWorld().SetSystem<engine::Screen>(nullptr);  // it goes before the engine
    }

    // Wires the view by hand, setting each reference the popup uses. The node's own active flag
    // ends up off, so the popup stays hidden when its parent is activated.
    void BuildView(engine::Node& node) {
        view = &node.AddComponent<SettingsHudView>();
        engine::Node& card = node.AddChild("SettingPopup");
        auto& m = card.AddComponent<SettingManager>();
        view->settingManager = &m;
        m._settingPopup = &card;
        m._graphics1Dropdown = &card.AddChild("Quality").AddComponent<engine::Dropdown>();
        m._graphics2Dropdown = &card.AddChild("Resolution").AddComponent<engine::Dropdown>();
        m._cameraSlider = &card.AddChild("Camera").AddComponent<engine::Slider>();
        m._volumeSlider = &card.AddChild("Volume").AddComponent<engine::Slider>();
        // The six labels share one node name and are told apart only by the member each is
        // assigned to.
        for (auto* label : {&m._textCameraSenCurrent, &m._textVolumeCurrent, &m._textMinCameraSen, &m._textMaxCameraSen,
                            &m._textMinVolume, &m._textMaxVolume})
            *label = &card.AddChild("Label").AddComponent<engine::Label>();
        // The privacy button hangs under its own group, so switching the group off hides the
        // button with it.
        engine::Node& privacy = card.AddChild("PrivacyGroup");
        m.parentPrivacy = &privacy;
        // Puts the point component and its Button on one node; Tap clicks that inner Button.
        auto button = [&](engine::Node& parent, const char* name) {
            engine::Node& b = parent.AddChild(name);
            auto& point = b.AddComponent<ItemIPointBtn>();
            point.button = &b.AddComponent<engine::Button>();
            return &point;
        };
        m._privacyBtn = button(privacy, "Privacy");
        m._okBtn = button(card, "OK");
        m._cancelBtn = button(card, "Cancel");
        m._addCameraSenBtn = button(card, "CameraAdd");
        m._subCameraSenBtn = button(card, "CameraSub");
        m._addVolumeBtn = button(card, "VolumeAdd");
        m._subVolumeBtn = button(card, "VolumeSub");
        node.SetActive(false);
    }

    // ---- playing it
    SettingManager& Controls() { return *view->settingManager; }
    void Open() { hudManager->ShowAdditional<SettingsHudMediator>(); }
    bool Showing() const { return hudManager->IsHUDShowing<SettingsHudMediator>(); }
    // Checks both the reference and its inner Button first. A failed ASSERT leaves only this
    // function, so the calling test goes on after it.
    static void Tap(const engine::Weak<ItemIPointBtn>& button) {
        ASSERT_TRUE(button && button->button);
        button->button->Click();
    }
    // Writes the raw text under the popup's key, bypassing the popup, so a test can plant any
    // content.
    void Store(const std::string& text) { settings->SetString(SettingsHudMediator::Setting_Key, text); }
    // "(none)" tells a key that was never written from one holding an empty text.
    std::string Stored() const { return settings->GetString(SettingsHudMediator::Setting_Key, "(none)"); }
    float VolumeDb() const { return audio->VolumeDb(); }
    std::string Text(const engine::Weak<engine::Label>& label) const { return label->Text(); }

    std::shared_ptr<Injection::Context> root = Injection::Context::Create();
    engine::Scene& scene = engine.GetWorld().CreateScene("settings");
    // Registered with the world by address but destroyed before the base class's engine, hence the
    // unregistering in the destructor.
    engine::Screen screen;
    engine::Renderer* renderer = nullptr;
    engine::Audio* audio = nullptr;
    Core::SoundManager* sounds = nullptr;
    Level::Player::FirstPersonController* controller = nullptr;
    Level::LevelView* levelView = nullptr;
    SettingsHudView* view = nullptr;
    HudManager* hudManager = nullptr;
    std::shared_ptr<Config::SettingConfig> settingConfig;
};

}  // namespace Game::UI::Hud
