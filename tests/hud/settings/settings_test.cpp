// The player's settings: the stored record read and repaired, the four apply operations, and the popup's rules
// (what OK writes, what Cancel restores, the +/- buttons at the bounds), played on the popup's real controls.
#include <climits>
#include <string>
#include <vector>

#include "foundation/core/utilities/enum_utils.h"
#include "hud/settings/settings_fixture.h"
#include "hud/settings/settings_record.h"

namespace Game::UI::Hud {
namespace {

using Config::SettingDataCache;

// The shipped asset: the drop-downs' index is the code, so each offered list runs 0, 1, 2... in enumeration order.
using SettingConfigAsset = SettingsFixture;

// The two emptiness checks stop the test at once, because the loops below would pass on an empty
// list without having compared anything.
TEST_F(SettingConfigAsset, OffersListsInCodeOrderAndDefaultsWithinRange) {
    const Config::SettingData& data = settingConfig->GetSettingData();
    ASSERT_FALSE(data.GraphicTypes.empty());
    ASSERT_FALSE(data.ResolutionTypes.empty());
    // A drop-down reports the index of the chosen line, and that number is stored and applied as
    // the code. If index 1 held the code 2, the player would pick one line and get another.
    for (std::size_t i = 0; i < data.GraphicTypes.size(); ++i) EXPECT_EQ(int(data.GraphicTypes[i]), int(i));
    for (std::size_t i = 0; i < data.ResolutionTypes.size(); ++i) EXPECT_EQ(int(data.ResolutionTypes[i]), int(i));
    // A "70 %" that draws the whole picture would mislead the player.
    for (auto type : data.ResolutionTypes) EXPECT_NE(type, Config::ResolutionType::Percent_70);
    // Repairing a stored value clamps it to min..max, so a default outside that range would be a
    // value that no stored record could keep.
    EXPECT_LE(data.minCamera, data.DefaultCamera);
    EXPECT_LE(data.DefaultCamera, data.maxCamera);
    EXPECT_LT(0, data.minCamera) << "a look speed of 0 would freeze the view";
    EXPECT_LE(data.minVolume, data.DefaultVolume);
    EXPECT_LE(data.DefaultVolume, data.maxVolume);
    EXPECT_EQ(data.minVolume, 0) << "the player can silence the game";
}

// A fixed asset for the record tests, so that the numbers expected in the table below do not move
// when the shipped asset is tuned.
Config::SettingData Asset() {
    Config::SettingData data;
    data.GraphicTypes = {Config::GraphicTypes::Low, Config::GraphicTypes::Medium, Config::GraphicTypes::High};
    data.ResolutionTypes = {Config::ResolutionType::Low, Config::ResolutionType::Medium, Config::ResolutionType::High};
    data.minCamera = 1;
    data.maxCamera = 20;
    data.DefaultCamera = 8;
    data.minVolume = 0;
    data.maxVolume = 100;
    data.DefaultVolume = 80;
    return data;
}

// What a stored text opens as: quality, resolution, camera, volume, and the first run's width.
TEST(SettingRecord, StoredTextsOpenAsTheDefaultsOrTheNearestAllowedValue) {
    // One row of the table: `readable` tells whether ReadSettingData returns a record at all, and
    // the numbers are what the player ends up with either way.
    struct Case {
        const char* text;
        bool readable;
        int quality, resolution, camera, volume, localWidth;
    };
    // A value out of range goes to the nearest bound rather than to the default: quality 7 becomes
    // 2, the last offered code, camera 0 becomes 1 and volume 250 becomes 100. A missing member
    // takes the default instead, as the resolution in the third row does with 1. A stored width of
    // 0 counts as no width, so the first run's 1600 is used. The fraction 0.9 is a number, so it
    // is cut to 0 and not replaced by the default 1.
    const Case cases[] = {
        {R"({"GraphicTypesCurrent": 2, "ResolutionTypeCurrent": 0, "CameraValueCurrent": 12, "VolumeValueCurrent": 30,
             "WidthScreenLocal": 1280, "HeightScreenLocal": 720})",
         true, 2, 0, 12, 30, 1280},
        // Codes past the offered lists (Percent_70 among them), camera and volume outside min..max.
        {R"({"GraphicTypesCurrent": 7, "ResolutionTypeCurrent": 3, "CameraValueCurrent": 0, "VolumeValueCurrent": 250})",
         true, 2, 2, 1, 100, 1600},
        {R"({"GraphicTypesCurrent": -4, "CameraValueCurrent": 900, "VolumeValueCurrent": -1, "WidthScreenLocal": 0})",
         true, 0, 1, 20, 0, 1600},
        // Members missing or of another kind take the defaults.
        {"{}", true, 1, 1, 8, 80, 1600},
        {R"({"CameraValueCurrent": "fast", "VolumeValueCurrent": null, "GraphicTypesCurrent": 0.9})", true, 0, 1, 8, 80,
         1600},
        // Not an object: unreadable.
        {"", false, 1, 1, 8, 80, 1600},
        {"[1, 2]", false, 1, 1, 8, 80, 1600},
        {"42", false, 1, 1, 8, 80, 1600},
        {R"({"GraphicTypesCurrent": 2)", false, 1, 1, 8, 80, 1600},
    };
    for (const Case& c : cases) {
        // The size passed in stands for the first run's screen and fills in only where the text
        // has no usable size: the first row keeps its own 1280, the others get 1600.
        auto read = ReadSettingData(c.text, Asset(), {1600, 900});
        EXPECT_EQ(read.has_value(), c.readable) << c.text;
        // An unreadable text yields no record, and the defaults are then built separately, so the
        // same column checks serve both kinds of row.
        const SettingDataCache r = read ? *read : DefaultSettingData(Asset(), {1600, 900});
        EXPECT_EQ(r.GraphicTypesCurrent, c.quality) << c.text;
        EXPECT_EQ(r.ResolutionTypeCurrent, c.resolution) << c.text;
        EXPECT_EQ(r.CameraValueCurrent, c.camera) << c.text;
        EXPECT_EQ(r.VolumeValueCurrent, c.volume) << c.text;
        EXPECT_EQ(r.WidthScreenLocal, c.localWidth) << c.text;
        EXPECT_GT(r.HeightScreenLocal, 0) << c.text;
    }
    // Written and read back unchanged, members in order.
    SettingDataCache record = DefaultSettingData(Asset(), {1280, 720});
    // Zero is a legal volume. Taking it for a missing member on the way back would turn it into
    // 80, and the texts compared below would differ.
    record.VolumeValueCurrent = 0;
    const std::string text = WriteSettingData(record);
    // Position 2 comes right after the opening brace and the quote, so this member is the first
    // and no space stands before it.
    EXPECT_EQ(text.find("GraphicTypesCurrent"), 2u);
    // The size given here differs from the record's 1280 x 720 on purpose: if reading preferred it
    // to the stored one, the second text would not match the first.
    auto back = ReadSettingData(text, Asset(), {640, 480});
    ASSERT_TRUE(back);
    EXPECT_EQ(WriteSettingData(*back), text);
}

using SettingsApply = SettingsFixture;

// The operations are called directly with no popup open, so what is checked here is their effect
// on the renderer, the screen, the controller and the mixer, apart from any record keeping.
TEST_F(SettingsApply, EachOperationPutsItsValueIntoEffect) {
    // Quality: levels 0..2; 3 and above leave the level.
    for (auto [code, quality] : {std::pair{0, engine::Quality::Low},
                                 {2, engine::Quality::High},
                                 {3, engine::Quality::High},
                                 {1, engine::Quality::Medium}}) {
        // Code 3 comes straight after 2, so the High it expects is the level left by the step
        // before. The 1 that follows shows that an ignored code does not block later ones.
        SettingsHudMediator::SettingQuanlity(std::uint8_t(code));
        EXPECT_EQ(renderer->GetQuality(), quality) << code;
    }
    // Resolution: a share of the first run's size, drawn inside the window, whose size never changes.
    SettingDataCache record = DefaultSettingData(settingConfig->GetSettingData(), {1600, 900});
    // The share is taken from the first run's 1600 and not from the present picture: code 1 after
    // code 0 gives 1600 x 0.9 = 1440, where shares piled on each other would give 1280 x 0.9 =
    // 1152. Code 3 draws at full size, like code 2.
    for (auto [code, share, width] :
         {std::tuple{0, 0.8f, 1280}, {1, 0.9f, 1440}, {2, 1.f, 1600}, {3, 1.f, 1600}, {0, 0.8f, 1280}}) {
        SettingsHudMediator::SettingResolution(std::uint8_t(code), record);
        EXPECT_NEAR(screen.renderScale, share, 1e-6f) << code;
        EXPECT_EQ(screen.RenderSize().x, width) << code;
        EXPECT_EQ(screen.size, engine::IVec2(1600, 900));
    }
    // Camera: both look speeds; no controller, no harm.
    SettingsHudMediator::SettingCamera(13, controller);
    EXPECT_EQ(controller->RotationSpeed, 13);
    EXPECT_EQ(controller->RotationSpeedY, 13);
    // With no controller the call has nothing to set; the step passes by returning.
    SettingsHudMediator::SettingCamera(5, nullptr);
    // Volume: value / max as whole decibels; 0 is the lowest level, which is silence.
    for (auto [value, db] : {std::pair{100, 0.f}, {50, -6.f}, {5, -26.f}, {1, -40.f}, {0, float(INT_MIN)}}) {
        SettingsHudMediator::SettingVolume(std::uint8_t(value), *settingConfig);
        EXPECT_EQ(VolumeDb(), db) << value;
    }
    // The comparison is exact: the lowest level has to become a gain of 0, not merely a very small
    // one.
    EXPECT_EQ(engine::DecibelsToGain(VolumeDb()), 0);
    // No popup open: nothing is marked changed, and saving writes nothing.
    EXPECT_FALSE(SettingsHudMediator::IsChange());
    EXPECT_EQ(SettingsHudMediator::SettingDataCache(), nullptr);
    // The record being edited exists only while the popup is open. The pointer is null here, and
    // saving must leave the store without an entry, even though a record is handed in.
    SettingsHudMediator::SaveSetting(record);
    EXPECT_EQ(Stored(), "(none)");
}

// The popup is opened first, so there is a record that could wrongly take the new volume. The
// mixer and the record must agree: a volume that could not be applied must not be saved later as
// if it had been.
TEST_F(SettingsApply, WithoutASoundManagerTheVolumeIsNeitherAppliedNorRecorded) {
    Open();
    sounds->GetNode().Destroy();
    // A frame passes between Destroy and the check, so that Instance() is asked once the manager
    // is gone.
    engine.Frame();
    ASSERT_EQ(Core::SoundManager::Instance(), nullptr);
    SettingsHudMediator::SettingVolume(10, *settingConfig);
    EXPECT_EQ(VolumeDb(), 0);
    EXPECT_FALSE(SettingsHudMediator::IsChange());
    // Nothing was stored before opening, so 80 is the asset's default, and the 10 has not reached
    // the record.
    EXPECT_EQ(SettingsHudMediator::SettingDataCache()->VolumeValueCurrent, 80);
}

using SettingsPopup = SettingsFixture;

TEST_F(SettingsPopup, OpensOnTheStoredValuesRepairedAndLocksTheStore) {
    // Three of the four values need repair: quality 9 and resolution 3 go to 2, the last line of
    // their lists, and camera 60 goes to the maximum 20. Volume 40 is in range and must come
    // through as it is.
    Store(R"({"GraphicTypesCurrent": 9, "ResolutionTypeCurrent": 3, "CameraValueCurrent": 60, "VolumeValueCurrent": 40,
              "WidthScreenLocal": 1600, "HeightScreenLocal": 900})");
    Open();
    EXPECT_TRUE(Managers::GameManager::IsStoreUI());
    SettingManager& m = Controls();
    EXPECT_TRUE(m.IsInit);
    EXPECT_EQ(m._graphics1Dropdown->Value(), 2);
    EXPECT_EQ(m._graphics2Dropdown->Value(), 2);
    ASSERT_EQ(m._graphics1Dropdown->options.size(), 3u);
    EXPECT_EQ(m._graphics1Dropdown->options[0].text, "Low");
    EXPECT_EQ(m._graphics2Dropdown->options[2].text, "High");
    EXPECT_EQ(m._cameraSlider->Value(), 20);
    EXPECT_EQ(m._cameraSlider->MaxValue(), 20);
    EXPECT_EQ(Text(m._textCameraSenCurrent), "20");
    EXPECT_EQ(Text(m._textMinCameraSen), "1");
    EXPECT_EQ(m._volumeSlider->Value(), 40);
    EXPECT_EQ(Text(m._textMaxVolume), "100");
    // The consent service asks for no privacy options here.
    EXPECT_FALSE(m.parentPrivacy->ActiveSelf());

    Tap(m._cancelBtn);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Managers::GameManager::IsStoreUI());
    // The same reference is still read after Cancel: closing empties the popup's controls and
    // handler lists but leaves the object in place for the next opening. Handlers left behind
    // would be added to again by the next Open and would run twice for one tap.
    EXPECT_FALSE(m.IsInit);
    EXPECT_TRUE(m._graphics1Dropdown->options.empty());
    EXPECT_EQ(Text(m._textVolumeCurrent), "");
    EXPECT_EQ(m.EventClickOkButton.Count(), 0);

    // Unreadable: the defaults.
    Store("not json");
    Open();
    EXPECT_EQ(m._cameraSlider->Value(), 8);
    EXPECT_EQ(m._volumeSlider->Value(), 80);
    EXPECT_EQ(m._graphics2Dropdown->Value(), 1);
}

// The stored text is written with spaces and a line break, while WriteSettingData produces compact
// text. Any write therefore changes the string even if the values are equal, and comparing it with
// `before` shows whether OK wrote.
TEST_F(SettingsPopup, OkWritesOnlyAfterAChange) {
    const std::string before =
        R"({"GraphicTypesCurrent": 1, "ResolutionTypeCurrent": 1, "CameraValueCurrent": 8, "VolumeValueCurrent": 80,
            "WidthScreenCurrent": 1440, "HeightScreenCurrent": 810, "WidthScreenLocal": 1600, "HeightScreenLocal": 900})";
    Store(before);
    Open();
    Tap(Controls()._okBtn);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Stored(), before) << "nothing touched, nothing written";

    // A slider moved and back: the flag stays set, so OK writes.
    Open();
    SettingManager& m = Controls();
    m._volumeSlider->SetValue(55);
    EXPECT_TRUE(SettingsHudMediator::IsChange());
    EXPECT_EQ(Text(m._textVolumeCurrent), "55");
    // The flag records that a control moved, not that the values differ from the opening ones, so
    // returning to 80 does not clear it.
    m._volumeSlider->SetValue(80);
    Tap(m._okBtn);
    EXPECT_NE(Stored(), before);
    // The fallback size of 1 x 1 could not be mistaken for a stored one: the 1600 below has to
    // come from the text that OK wrote.
    auto written = ReadSettingData(Stored(), settingConfig->GetSettingData(), {1, 1});
    ASSERT_TRUE(written);
    EXPECT_EQ(written->VolumeValueCurrent, 80);
    EXPECT_EQ(written->WidthScreenLocal, 1600);

    // Every control at once, kept.
    Open();
    m._graphics1Dropdown->SetValue(0);
    m._graphics2Dropdown->SetValue(0);
    m._cameraSlider->SetValue(15);
    // One tap on the minus button takes the volume from 80 to 79, and 20 x log10(0.79) = -2.05
    // gives the -2 expected below. Each effect is checked before OK, since the controls act at
    // once and OK only stores.
    Tap(m._subVolumeBtn);
    EXPECT_EQ(renderer->GetQuality(), engine::Quality::Low);
    EXPECT_NEAR(screen.renderScale, 0.8f, 1e-6f);
    EXPECT_EQ(controller->RotationSpeed, 15);
    EXPECT_EQ(VolumeDb(), -2);  // 79 %
    Tap(m._okBtn);
    written = ReadSettingData(Stored(), settingConfig->GetSettingData(), {1, 1});
    ASSERT_TRUE(written);
    EXPECT_EQ(written->GraphicTypesCurrent, 0);
    EXPECT_EQ(written->ResolutionTypeCurrent, 0);
    EXPECT_EQ(written->CameraValueCurrent, 15);
    EXPECT_EQ(written->VolumeValueCurrent, 79);
    // Resolution 0 is a share of 0.8, so 1600 x 900 becomes 1280 x 720. The stored text held 1440
    // x 810 before, the size for the share of 0.9.
    EXPECT_EQ(written->WidthScreenCurrent, 1280) << "the picture's size after the change";
    EXPECT_EQ(written->HeightScreenCurrent, 720);
}

// Each control is moved away from its opening value, so an operation that Cancel failed to run
// again would leave its own visible trace.
TEST_F(SettingsPopup, CancelPutsBackWhatThePopupOpenedWith) {
    Store(R"({"GraphicTypesCurrent": 2, "ResolutionTypeCurrent": 2, "CameraValueCurrent": 10, "VolumeValueCurrent": 50,
              "WidthScreenLocal": 1600, "HeightScreenLocal": 900})");
    const std::string before = Stored();
    Open();
    SettingManager& m = Controls();
    m._graphics1Dropdown->SetValue(0);
    m._graphics2Dropdown->SetValue(0);
    m._cameraSlider->SetValue(3);
    m._volumeSlider->SetValue(0);
    EXPECT_EQ(VolumeDb(), float(INT_MIN));
    // Cancel applies the opening values again, because the controls had already taken effect:
    // volume 50 comes back as -6 dB from silence, and resolution 2 as the full share of 1.
    Tap(m._cancelBtn);
    EXPECT_EQ(renderer->GetQuality(), engine::Quality::High);
    EXPECT_EQ(screen.renderScale, 1.f);
    EXPECT_EQ(controller->RotationSpeed, 10);
    EXPECT_EQ(VolumeDb(), -6);
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(SettingsHudMediator::IsChange());
}

TEST_F(SettingsPopup, PlusAtTheMaximumAndMinusAtTheMinimumDoNothing) {
    // Only the two values under test are stored, each on its bound: camera at the maximum 20,
    // volume at the minimum 0. The other members take their defaults.
    Store(R"({"CameraValueCurrent": 20, "VolumeValueCurrent": 0})");
    Open();
    SettingManager& m = Controls();
    int raised = 0;
    // Both events feed this one counter, so the total also shows a button that raises the other
    // slider's event.
    struct Counter {
        int* n;
        void Count(std::uint8_t) { ++*n; }
    } counter{&raised};
    m.EventCameraSenValueChange.Add(engine::Delegate<std::uint8_t>::Bind(&counter, &Counter::Count));
    m.EventVolumeValueChange.Add(engine::Delegate<std::uint8_t>::Bind(&counter, &Counter::Count));
    Tap(m._addCameraSenBtn);
    Tap(m._subVolumeBtn);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(m._cameraSlider->Value(), 20);
    EXPECT_EQ(m._volumeSlider->Value(), 0);
    EXPECT_FALSE(SettingsHudMediator::IsChange());
    // One step back in: one change each, by 1.
    Tap(m._subCameraSenBtn);
    Tap(m._addVolumeBtn);
    // The total counts from the beginning of the test: the two taps at the bounds added nothing,
    // and the two steps inward added one each, 20 to 19 and 0 to 1.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(m.CameraSenCurrent(), 19);
    EXPECT_EQ(m.VolumeCurrent(), 1);
    // A drop-down set to what it shows raises nothing.
    m._graphics1Dropdown->SetValue(m._graphics1Dropdown->Value());
    EXPECT_EQ(Text(m._textCameraSenCurrent), "19");
}

}  // namespace
}  // namespace Game::UI::Hud
