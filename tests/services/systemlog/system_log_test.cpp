// The system log keeps the previous run's messages in a file, and records nothing when switched off.
#include <regex>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "services/analytics/scripted_services.h"
#include "services/systemlog/system_log.h"

using Game::Services::SystemLog;

namespace {

struct SystemLogTest : scripted::ServicesTest {
    std::unique_ptr<engine::DataFolder> folder;

    // A run with the log component on the start-up object.
    SystemLog& Run(bool recording) {
        // Every call is a fresh start of the game over the same directory, so settings and files
        // left by the previous run are what the new one finds.
        folder.reset();
        Start();
        folder = std::make_unique<engine::DataFolder>(dir / "data");
        engine->GetWorld().SetSystem<engine::DataFolder>(folder.get());
        engine::Node& node = engine->GetWorld().CreateScene("Startup", 0).CreateNode("GameStart");
        auto& log = node.AddComponent<SystemLog>();
        // Set before the first frame, so the component already has the switch when that frame
        // runs.
        log.IsRunLog = recording;
        Frame();
        return log;
    }
    void TearDown() override {
        // The engine's world was given a plain pointer to the folder, so the engine has to go
        // first.
        engine.reset();
        folder.reset();
        ServicesTest::TearDown();
    }
    std::filesystem::path File() const { return dir / "data" / SystemLog::kFileName; }
};

TEST_F(SystemLogTest, ThePreviousRunsMessagesReachTheFile) {
    std::filesystem::create_directories(dir / "data");
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "data" / SystemLog::kFileName, "old"));
    Run(true);
    EXPECT_FALSE(std::filesystem::exists(File()));  // the first start deletes the old file and writes none
    engine->GetLog().Info("the till opened");
    // Losing the focus makes the log store its messages in the settings; the log file itself is
    // written by the next start.
    engine->SetFocused(false);
    EXPECT_EQ(engine::ReadFile(dir / "settings.json").has_value(), true);  // stored on disk at once

    Run(true);
    auto json = engine::Json::parse(engine::ReadFile(File()).value());
    bool found = false;
    // The run may log messages of its own, so the entry is searched for and not expected at a
    // fixed place. Every value is stored between # signs, and an empty stack trace is therefore
    // "##".
    for (auto& entry : json["logInfoList"])
        if (entry["condition"] == "#the till opened#") {
            found = true;
            EXPECT_EQ(entry["type"], "#Log#");
            EXPECT_EQ(entry["stackTrace"], "##");
            EXPECT_TRUE(std::regex_match(entry["dateTime"].get<std::string>(),
                                         std::regex("#\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d#")));
        }
    EXPECT_TRUE(found);
    // The stored record is emptied once it has reached the file.
    EXPECT_EQ(settings->GetString(SystemLog::kSettingsKey), "");
}

TEST_F(SystemLogTest, SwitchedOffItWritesNoFileButStoresAnEmptyRecord) {
    Run(false);
    engine->GetLog().Warning("not kept");
    engine->SetFocused(false);
    // The message is left out but the record is still stored, with an empty list, and the next
    // start makes no file from it.
    EXPECT_EQ(settings->GetString(SystemLog::kSettingsKey), R"({"logInfoList":[]})");
    Run(false);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
