// Damaged saves, stored settings, settings records and remote documents through the loaders that read them in the
// game: nothing throws or hangs, what loads can be written and read back, and a load never leaves the player's
// bytes neither in the file nor kept aside, unless they were a sound save that the game merely wrote again.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "abuse/abuse_run.h"
#include "abuse/mutator.h"
#include "abuse/saves.h"
#include "abuse/watchdog.h"
#include "engine/loop/routines.h"
#include "foundation/config/player_config.h"
#include "foundation/config/remote_config_service.h"
#include "foundation/domain/game_model_fixture.h"
#include "foundation/domain/save_file.h"
#include "foundation/domain/save_texts.h"
#include "hud/settings/settings_record.h"

namespace abuse {
namespace {

using Game::Domain::ReadGameData;
using Game::Domain::WriteGameData;

constexpr std::uint64_t kSeed = 20270104;

// The damaged copies a load kept beside `file` (NAME.damaged, NAME.damaged.1, ...).
std::vector<std::string> KeptAside(const std::filesystem::path& file) {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(file.filename().string() + ".damaged", 0) == 0)
            kept.push_back(engine::ReadFile(entry.path()).value_or(""));
    return kept;
}
void RemoveKept(const std::filesystem::path& file) {
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(file.filename().string(), 0) == 0)
            std::filesystem::remove(entry.path());
}
bool Kept(const std::filesystem::path& file, const std::string& original) {
    if (engine::ReadFile(file).value_or("") == original) return true;
    for (const auto& text : KeptAside(file))
        if (text == original) return true;
    return false;
}
// A save that reads whole and needs no mending: the game may write it again in its own form.
bool SoundSave(const std::string& text) {
    auto read = ReadGameData(text);
    return read.data && read.mended == 0;
}

struct Base {
    const char* name;
    std::string text;
};
std::vector<Base> SaveBases() {
    return {{"rich", RichSave()},
            {"new", NewSave()},
            {"in play", SaveTexts::kStoreInPlay},
            {"record", SaveTexts::kNewRecord}};
}

// Every text the game writes reads back whole, unmended, and writes the same bytes again.
void ExpectWritesBack(const Game::Domain::GameData& data, const std::string& context) {
    const std::string written = WriteGameData(data);
    auto back = ReadGameData(written);
    ASSERT_TRUE(back.data) << context << ": the written save does not read back: " << back.error;
    EXPECT_EQ(back.mended, 0) << context << ": the written save needs mending: " << back.firstMend;
    EXPECT_EQ(WriteGameData(*back.data), written) << context;
}

TEST(MutatedSaves, ReadGameDataRefusesOrMendsAndWhatItReadsWritesBack) {
    Watchdog watchdog(std::chrono::seconds(60));
    int refused = 0, mended = 0, read = 0;
    for (const Base& base : SaveBases()) {
        for (int i = 0; i < Mutations(); ++i) {
            const std::uint64_t seed = MutationSeed(kSeed, i);
            Mutation m = Mutator(seed).Mutate(base.text);
            const std::string context = std::string(base.name) + " save, seed " + std::to_string(seed) + ": " + m.what;
            watchdog.Step(context);
            Game::Domain::SaveReadResult result;
            try {
                result = ReadGameData(m.text);
            } catch (const std::exception& e) {
                ADD_FAILURE() << context << ": threw " << e.what();
                continue;
            }
            if (!result.data) {
                ++refused;
                EXPECT_FALSE(result.error.empty()) << context;
                continue;
            }
            result.mended > 0 ? ++mended : ++read;
            ExpectWritesBack(*result.data, context);
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::printf("saves: %d refused, %d mended, %d read as they were\n", refused, mended, read);
    EXPECT_GT(refused, 0);
    EXPECT_GT(mended + read, 0);
}

// The game model's own load over the damaged file, with its repairs and the save it writes at once.
class MutatedModel : public GameModelTest {};

TEST_F(MutatedModel, LoadKeepsThePlayersBytesAndWritesASaveThatReadsBack) {
    engine.GetLog().SetEcho(false);
    Watchdog watchdog(std::chrono::seconds(60));
    int keptAside = 0;
    for (const Base& base : SaveBases()) {
        // A model load costs a few file writes; a third of the mutations shows the same faults.
        for (int i = 0; i < std::max(1, Mutations() / 3); ++i) {
            const std::uint64_t seed = MutationSeed(kSeed + 1, i);
            Mutation m = Mutator(seed).Mutate(base.text);
            const std::string context = std::string(base.name) + " save, seed " + std::to_string(seed) + ": " + m.what;
            watchdog.Step(context);
            RemoveKept(SavePath());
            WriteSave(m.text);
            try {
                auto model = Load();
                ExpectWritesBack(model->GameData(), context);
            } catch (const std::exception& e) {
                ADD_FAILURE() << context << ": the load threw " << e.what();
            }
            if (!KeptAside(SavePath()).empty()) ++keptAside;
            EXPECT_TRUE(Kept(SavePath(), m.text) || SoundSave(m.text))
                << context << ": the player's save is gone without a copy";
            EXPECT_TRUE(SoundSave(SaveText())) << context << ": the file left behind does not read";
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(keptAside, 0);
}

// The stored settings file: read whole, or moved aside whole; then the settings record inside it through its reader.
TEST_F(MutatedModel, StoredSettingsAreReadOrKeptAsideAndTheRecordComesOutInRange) {
    engine.GetLog().SetEcho(false);
    Watchdog watchdog(std::chrono::seconds(60));
    const std::filesystem::path file = folder->File("settings-abuse.json");
    const Game::Config::SettingData config = Game::Config::SettingConfig::Load()->GetSettingData();
    const std::string base = StoredSettings();
    int damaged = 0;
    for (int i = 0; i < Mutations(); ++i) {
        const std::uint64_t seed = MutationSeed(kSeed + 2, i);
        Mutation m = Mutator(seed).Mutate(base);
        const std::string context = "settings, seed " + std::to_string(seed) + ": " + m.what;
        watchdog.Step(context);
        RemoveKept(file);
        std::string writeError;
        ASSERT_TRUE(engine::WriteFileAtomic(file, m.text, &writeError)) << context << ": " << writeError;
        try {
            engine::Settings stored(file);
            if (!KeptAside(file).empty()) ++damaged;
            EXPECT_TRUE(Kept(file, m.text)) << context << ": the settings are gone without a copy";
            const std::string record = stored.GetString("Setting_Of_Player");
            if (auto read = Game::UI::Hud::ReadSettingData(record, config, {1280, 720})) {
                auto clamped = *read;
                Game::UI::Hud::ClampSettingData(clamped, config);
                EXPECT_EQ(Game::UI::Hud::WriteSettingData(clamped), Game::UI::Hud::WriteSettingData(*read)) << context;
                EXPECT_GT(read->WidthScreenCurrent, 0) << context;
                EXPECT_GT(read->HeightScreenLocal, 0) << context;
            }
            // Play goes on and writes the settings again: they read back as they were set.
            stored.SetInt("Abuse", i);
            if (stored.Save()) {
                EXPECT_EQ(engine::Settings(file).GetInt("Abuse", -1), i) << context;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << context << ": threw " << e.what();
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(damaged, 0);
}

// Found by the run above (settings seed 20270167039986): a number past a float's range was read as infinity, written
// back as null, and the next start moved the whole file aside.
TEST_F(MutatedModel, StoredNumbersPastAFloatStayReadableAfterASave) {
    engine.GetLog().SetEcho(false);
    const std::filesystem::path file = folder->File("settings-wide.json");
    for (const char* text : {R"({"IsAllowPrivacy": 1, "Music": 3.5e+38, "Day_Id": 3})",
                             R"({"IsAllowPrivacy": 1, "Music": -1e300, "Day_Id": 3})",
                             R"({"IsAllowPrivacy": 1, "Music": 1e999, "Day_Id": 3})"}) {
        RemoveKept(file);
        ASSERT_TRUE(engine::WriteFileAtomic(file, text));
        {
            engine::Settings stored(file);
            if (!KeptAside(file).empty()) continue;  // refused whole and kept aside: nothing was lost
            EXPECT_TRUE(std::isfinite(stored.GetFloat("Music"))) << text;
            stored.SetInt("Day_Id", 4);
            ASSERT_TRUE(stored.Save());
        }
        engine::Settings again(file);
        EXPECT_TRUE(KeptAside(file).empty()) << text << " was written as " << engine::ReadFile(file).value_or("");
        EXPECT_EQ(again.GetInt("IsAllowPrivacy"), 1) << text;
        EXPECT_EQ(again.GetInt("Day_Id"), 4) << text;
    }
}

TEST_F(MutatedModel, SettingsRecordsComeOutInRangeOrNotAtAll) {
    Watchdog watchdog(std::chrono::seconds(60));
    const Game::Config::SettingData config = Game::Config::SettingConfig::Load()->GetSettingData();
    for (int i = 0; i < Mutations(); ++i) {
        const std::uint64_t seed = MutationSeed(kSeed + 3, i);
        Mutation m = Mutator(seed).Mutate(SettingsRecord());
        const std::string context = "settings record, seed " + std::to_string(seed) + ": " + m.what;
        watchdog.Step(context);
        try {
            auto read = Game::UI::Hud::ReadSettingData(m.text, config, {1280, 720});
            if (!read) continue;
            auto clamped = *read;
            Game::UI::Hud::ClampSettingData(clamped, config);
            EXPECT_EQ(Game::UI::Hud::WriteSettingData(clamped), Game::UI::Hud::WriteSettingData(*read)) << context;
            EXPECT_GT(read->WidthScreenCurrent, 0) << context;
            EXPECT_GT(read->HeightScreenCurrent, 0) << context;
            EXPECT_GT(read->WidthScreenLocal, 0) << context;
            EXPECT_GT(read->HeightScreenLocal, 0) << context;
        } catch (const std::exception& e) {
            ADD_FAILURE() << context << ": threw " << e.what();
        }
        if (HasFailure()) return;
    }
}

// The remote document merged over the defaults: every group is there afterwards, and the merged document reads.
TEST_F(MutatedModel, RemoteDocumentsMergeOverTheDefaults) {
    engine.GetLog().SetEcho(false);
    engine.AddSystem(std::make_unique<engine::Routines>(engine));
    Watchdog watchdog(std::chrono::seconds(60));
    auto& service = Game::Config::RemoteConfigService::Instance();
    service.ApplyDocument("");
    const std::string defaults = service.RemoteConfigs()->ToJson();
    for (const std::string& base : {RemoteDocument(), defaults}) {
        for (int i = 0; i < Mutations(); ++i) {
            const std::uint64_t seed = MutationSeed(kSeed + 4, i);
            Mutation m = Mutator(seed).Mutate(base);
            const std::string context = "remote document, seed " + std::to_string(seed) + ": " + m.what;
            watchdog.Step(context);
            try {
                service.ApplyDocument(m.text);
                ASSERT_TRUE(service.RemoteConfigs()) << context;
                EXPECT_TRUE(service.RemoteInGameConfig() && service.RemoteEmployeeConfig() &&
                            service.RemoteVersionConfig() && service.RemoteGachaConfig() && service.RemoteAdConfig() &&
                            service.RemoteLayoutConfig() && service.RemoteMarketConfig())
                    << context;
                std::string error;
                EXPECT_TRUE(Game::Config::RemoteConfigs::Parse(service.RemoteConfigs()->ToJson(), &error))
                    << context << ": the merged document does not read: " << error;
                service.IsHasUpdateGame();
            } catch (const std::exception& e) {
                ADD_FAILURE() << context << ": threw " << e.what();
            }
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace abuse
