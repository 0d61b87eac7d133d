// A save that cannot be written (a full disk, a read-only one, a folder the game may not write to) is told to the
// player on the notification line, leaves the old save as it was, and play goes on; once the disk is back, the
// next save goes through. The full and read-only disks come from the writer's test hook; the folder is made
// read-only for real (which root ignores, so that case needs a normal user).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "abuse/play/game_host.h"
#include "abuse/saves.h"
#include "engine/storage/files.h"
#include "foundation/domain/game_model.h"
#include "foundation/domain/save_file.h"
#include "foundation/startup/game_play_state.h"
#include "world/hub/game_manager.h"

namespace abuse {
namespace {

struct DiskCase {
    const char* name;
    int error;  // for the hook; 0: the folder is made read-only
};
void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }

class FullDisk : public ::testing::TestWithParam<DiskCase> {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("quorvel-abuse-disk-" + std::to_string(::getpid()) + "-" + GetParam().name);
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        std::ofstream(_dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        std::ofstream(_dir / Game::Domain::GameModel::kSaveFileName) << RichSave();
    }
    void TearDown() override {
        Recover();
        _host.reset();
        std::filesystem::remove_all(_dir);
    }
    void Break() {
        if (GetParam().error)
            engine::FailWritesWith(GetParam().error);
        else
            ::chmod(_dir.c_str(), 0500);
    }
    void Recover() {
        engine::FailWritesWith(0);
        ::chmod(_dir.c_str(), 0700);
    }
    std::string SaveOnDisk() const {
        return engine::ReadFile(_dir / Game::Domain::GameModel::kSaveFileName).value_or("<none>");
    }
    // What the player does that saves: the window goes to the background and comes back.
    void PauseAndResume() {
        std::string error;
        for (const char* line : {"pause", "wait 0.5", "resume", "wait 0.5"})
            ASSERT_TRUE(_host->Run(line, error)) << line << ": " << error;
    }

    std::filesystem::path _dir;
    std::unique_ptr<GameHost> _host = std::make_unique<GameHost>();
};

TEST_P(FullDisk, ThePlayerIsToldTheOldSaveStaysAndTheNextSaveGoesThroughOnceTheDiskIsBack) {
    if (!GetParam().error && ::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder all the same";
    const std::string told = Game::States::GamePlayState::kSaveFailedMessage;
    std::string error;
    _host->Start(_dir);
    ASSERT_TRUE(_host->Boot(error)) << error;
    Game::Domain::GameModel& model = *Game::Managers::GameManager::Instance()->Model;
    PauseAndResume();
    ASSERT_TRUE(model.FlushSaves());
    const std::string before = SaveOnDisk();
    ASSERT_FALSE(_host->Shows(told));

    Break();
    model.AddCash(12.5f);
    PauseAndResume();
    EXPECT_TRUE(_host->Shows(told)) << "the player was not told; shown:\n" << _host->Texts();
    if (const char* look = std::getenv("QV_LOOK_DIR"))
        _host->Run("shot " + std::string(look) + "/save-failed-" + GetParam().name + ".png", error);
    EXPECT_EQ(SaveOnDisk(), before) << "the old save changed";
    for (const auto& entry : std::filesystem::directory_iterator(_dir))
        EXPECT_NE(entry.path().filename().string().rfind(".quorvel-save.json.", 0), 0u)
            << "left behind: " << entry.path();

    // Play goes on, saves and all, while the disk stays full.
    EXPECT_TRUE(_host->Walks(error)) << error;
    ASSERT_TRUE(_host->Run("tap \"Shop\"", error)) << error;
    ASSERT_TRUE(_host->Run("wait 0.6", error)) << error;
    EXPECT_TRUE(Game::Managers::GameManager::IsStoreUI()) << "the shop did not open";
    ASSERT_TRUE(_host->Run("tap \"BtnClose\"", error)) << error;
    ASSERT_TRUE(_host->Run("wait 0.6", error)) << error;
    EXPECT_EQ(SaveOnDisk(), before);

    Recover();
    ASSERT_TRUE(_host->Run("wait 4", error)) << error;  // the notice goes
    model.AddCash(1);
    PauseAndResume();
    EXPECT_TRUE(model.FlushSaves());
    auto saved = Game::Domain::ReadGameData(SaveOnDisk());
    ASSERT_TRUE(saved.data) << saved.error;
    EXPECT_FLOAT_EQ(saved.data->Cash, model.GameData().Cash);
    EXPECT_FALSE(_host->Shows(told)) << "a save that went through is not a failure";
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDisk,
                         ::testing::Values(DiskCase{"Full", ENOSPC}, DiskCase{"ReadOnly", EROFS},
                                           DiskCase{"FolderNotWritable", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abuse
