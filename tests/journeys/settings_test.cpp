// The player's settings played by touches: the settings button opens the popup; quality, resolution, look speed
// and volume change at once; OK keeps them over a restart, Cancel puts them back, and at volume 0 what reaches
// the speakers is silence.
#include <fmt/core.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "journey.h"
#include "world/hub/game_manager.h"

namespace journeys {
namespace {

class SettingsJourney : public Journey {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(dir / "quorvel-save.json")
            << R"({"Cash": 400, "Level": 1, "Ticket": 1, "LicenseKeysActive": ["License_0"], "TuTFinishs": ["01_ClickLaptop", "02_AddToCard", "03_ClickBuy",
                 "04_PickUpBox", "05_PlaceProduct", "06_ThrowBox", "07_ClickTablePrice", "08_SetPrice", "09_OpenStore",
                 "10_GoToCheckout", "11_ScanProduct", "12_OpenPayment", "13_PayCash", "14_PayCard"]})";
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
    }
    bool Shows(const std::string& text) {
        std::string error;
        return TryPlay("until \"" + text + "\" 0.1", error);
    }
    engine::Quality Quality() { return World().GetSystem<engine::Renderer>()->GetQuality(); }
    float RenderScale() { return World().GetSystem<engine::Screen>()->renderScale; }
    float VolumeDb() { return World().GetSystem<engine::Audio>()->VolumeDb(); }
    std::string Stored() { return World().GetSystem<engine::Settings>()->GetString("Setting_Of_Player"); }

    // The text of the label under a node.
    std::string TextOf(const std::string& node) {
        engine::Node* n = World().FindNode(node);
        engine::Label* label = n ? n->GetComponentInChildren<engine::Label>(true) : nullptr;
        return label ? label->Text() : "(none)";
    }
    void OpenSettings() {
        Play("tap \"SettingButton\"\nwait 0.3");
        ASSERT_TRUE(Shows("Look speed"));
        EXPECT_TRUE(Game::Managers::GameManager::IsStoreUI());
    }
    void Choose(const std::string& dropdown, int option) {
        Play("tap \"" + dropdown + "\"\nwait 0.2");
        const char* names[] = {"Low", "Medium", "High"};
        Play("tap \"Item " + std::to_string(option) + ": " + names[option] + "\"\nwait 0.2");
    }
    void Press(const std::string& button, int times) {
        for (int i = 0; i < times; ++i) Play("tap \"" + button + "\"");
    }
    // A finger along the slider from its knob to `share` of its length.
    void DragSlider(const std::string& name, float share) {
        engine::Node* node = World().FindNode(name);
        ASSERT_NE(node, nullptr) << name;
        auto* slider = node->GetComponent<engine::Slider>();
        const engine::Rect track = node->GetComponent<engine::RectTransform>()->ScreenRect();
        const float y = track.Center().y;
        const float from = track.min.x + track.Width() * slider->NormalizedValue();
        const float to = track.min.x + track.Width() * share;
        Play(fmt::format("down 7 {} {}\nmove 7 {} {}\nmove 7 {} {}\nup 7", from, y, (from + to) / 2, y, to, y));
    }
    // The loudest sample that reaches the speakers while the popup's button sound plays, with the music on.
    int PeakOfAPlayedSound() {
        auto* audio = World().GetSystem<engine::Audio>();
        audio->StartCapture();
        Play("tap \"SettingButton\"");  // its button sound
        // The device mixes in real time on its own thread: half a second of it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (audio->CapturedFrames() < std::size_t(audio->DeviceRate() / 2) &&
               std::chrono::steady_clock::now() < giveUp) {
            Play("wait 0.02");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        audio->StopCapture();
        EXPECT_GE(audio->CapturedFrames(), std::size_t(audio->DeviceRate() / 2)) << "the device mixed nothing";
        int peak = 0;
        for (std::int16_t s : audio->CapturedSamples()) peak = std::max(peak, std::abs(int(s)));
        Play("tap \"CancelButton\"\nwait 0.2");
        return peak;
    }
};

TEST_F(SettingsJourney, ChangedByTouchesKeptByOkPutBackByCancelAndSilentAtZero) {
    // A first run: Medium quality and resolution, the asset's look speed and volume.
    EXPECT_EQ(Quality(), engine::Quality::Medium);
    EXPECT_FLOAT_EQ(RenderScale(), 0.9f);
    EXPECT_EQ(Body().RotationSpeed, 8);
    EXPECT_EQ(VolumeDb(), -1);  // 80 %

    OpenSettings();
    Shot("settings-open.png");
    Choose("GraphicsDropdown", 0);
    Choose("ResolutionDropdown", 0);
    Press("CameraAddButton", 3);
    Press("VolumeSubButton", 5);
    EXPECT_EQ(TextOf("CameraValue"), "11");
    EXPECT_EQ(TextOf("VolumeValue"), "75");
    // Live before OK.
    EXPECT_EQ(Quality(), engine::Quality::Low);
    EXPECT_FLOAT_EQ(RenderScale(), 0.8f);
    EXPECT_EQ(Body().RotationSpeed, 11);
    EXPECT_EQ(Body().RotationSpeedY, 11);
    EXPECT_EQ(VolumeDb(), -2);
    Shot("settings-changed.png");
    Play("tap \"OkButton\"\nwait 0.3");
    EXPECT_FALSE(Shows("Look speed"));
    EXPECT_FALSE(Game::Managers::GameManager::IsStoreUI());
    Shot("store-low-resolution.png");

    // Kept over a restart.
    QuitGame();
    StartGame();
    Boot();
    EXPECT_EQ(Quality(), engine::Quality::Low);
    EXPECT_FLOAT_EQ(RenderScale(), 0.8f);
    EXPECT_EQ(Body().RotationSpeed, 11);
    EXPECT_EQ(VolumeDb(), -2);
    const std::string kept = Stored();

    // Changed again and cancelled: put back, nothing written.
    OpenSettings();
    EXPECT_EQ(TextOf("CameraValue"), "11");
    EXPECT_EQ(TextOf("GraphicsDropdown"), "Low");
    Choose("GraphicsDropdown", 2);
    Choose("ResolutionDropdown", 2);
    Press("CameraSubButton", 4);
    DragSlider("VolumeSlider", 0.3f);
    EXPECT_EQ(Quality(), engine::Quality::High);
    EXPECT_FLOAT_EQ(RenderScale(), 1.f);
    EXPECT_EQ(Body().RotationSpeed, 7);
    EXPECT_LT(VolumeDb(), -6);
    Play("tap \"CancelButton\"\nwait 0.3");
    EXPECT_FALSE(Shows("Look speed"));
    EXPECT_EQ(Quality(), engine::Quality::Low);
    EXPECT_FLOAT_EQ(RenderScale(), 0.8f);
    EXPECT_EQ(Body().RotationSpeed, 11);
    EXPECT_EQ(VolumeDb(), -2);
    EXPECT_EQ(Stored(), kept);

    // Heard at this volume; silent at 0.
    EXPECT_GT(PeakOfAPlayedSound(), 100);
    OpenSettings();
    DragSlider("VolumeSlider", -0.2f);  // past the left end
    EXPECT_EQ(TextOf("VolumeValue"), "0");
    Play("tap \"OkButton\"\nwait 0.3");
    EXPECT_EQ(VolumeDb(), float(INT_MIN));
    EXPECT_EQ(PeakOfAPlayedSound(), 0);
    // And still silent after a restart.
    QuitGame();
    StartGame();
    Boot();
    EXPECT_EQ(VolumeDb(), float(INT_MIN));
}

// Stored settings that cannot be trusted start the game at the nearest allowed values, or at the defaults when
// they cannot be read at all; the popup opens on what is in effect.
class DamagedSettingsJourney : public SettingsJourney {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        SettingsJourney::PrepareFolder(dir);
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1, "Setting_Of_Player":
            "{\"GraphicTypesCurrent\": 9, \"ResolutionTypeCurrent\": 3, \"CameraValueCurrent\": 200, \"VolumeValueCurrent\": 250, \"WidthScreenLocal\": -5}"})";
    }
};

TEST_F(DamagedSettingsJourney, StartAtTheNearestAllowedValuesOrTheDefaults) {
    EXPECT_EQ(Quality(), engine::Quality::High);
    EXPECT_FLOAT_EQ(RenderScale(), 1.f);
    EXPECT_EQ(Body().RotationSpeed, 20);
    EXPECT_EQ(VolumeDb(), 0);
    OpenSettings();
    EXPECT_EQ(TextOf("GraphicsDropdown"), "High");
    EXPECT_EQ(TextOf("ResolutionDropdown"), "High");
    EXPECT_EQ(TextOf("CameraValue"), "20");
    EXPECT_EQ(TextOf("VolumeValue"), "100");
    Play("tap \"CancelButton\"\nwait 0.3");

    QuitGame();
    std::ofstream(DataDir() / "settings.json") << R"({"IsAllowPrivacy": 1, "Setting_Of_Player": "[not a record"})";
    StartGame();
    Boot();
    EXPECT_EQ(Quality(), engine::Quality::Medium);
    EXPECT_FLOAT_EQ(RenderScale(), 0.9f);
    EXPECT_EQ(Body().RotationSpeed, 8);
    EXPECT_EQ(VolumeDb(), -1);
    EXPECT_NE(Stored().find("\"CameraValueCurrent\":8"), std::string::npos) << Stored();
}

}  // namespace
}  // namespace journeys
