// Whole boots from a folder with one damaged file (the save, the stored settings, the settings record inside them,
// or the remote document): the game reaches the store, plays a few seconds without an exception, and the player's
// save is never lost without a copy.
#include <unistd.h>

#include <fstream>

#include "abuse/abuse_run.h"
#include "abuse/mutator.h"
#include "abuse/play/game_host.h"
#include "abuse/saves.h"
#include "abuse/watchdog.h"
#include "engine/storage/files.h"
#include "foundation/domain/game_model.h"

namespace abuse {
namespace {

// The case index decides which text is damaged and, through the derived seed, how. The three texts
// are written into a fresh folder, then the host starts there, boots, replays a short list of
// input lines and is destroyed before the folder is judged. The last checks read the files left on
// disk, so they must come after the host is gone.
constexpr std::uint64_t kBootSeed = 4099;

enum class Damaged { RichSave, NewSave, Settings, SettingsRecord, Remote };
// Must match the number of enumerators, because the case index is taken modulo this and cast:
// index 7 gives 2, Settings. Name() depends on the same order.
constexpr int kKinds = 5;
const char* Name(Damaged kind) {
    const char* names[] = {"rich save", "new save", "stored settings", "settings record", "remote document"};
    return names[int(kind)];
}

std::string Quoted(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    return out;
}

class MutatedBoot : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("quorvel-abuse-boot-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        // Process ids come round again, so a failed run may have left a folder of this name.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    // A failed ASSERT leaves the test with the host still alive, so it is destroyed here before
    // its folder goes. After a failure the folder stays, as the message gives its path.
    void TearDown() override {
        _host.reset();
        if (!HasFailure()) std::filesystem::remove_all(_dir);
    }
    void Write(const char* name, const std::string& text) { std::ofstream(_dir / name, std::ios::binary) << text; }
    std::string Read(const char* name) { return engine::ReadFile(_dir / name).value_or("<none>"); }
    // Compares whole contents, byte for byte, in the save itself and in any file whose name merely
    // begins with the save's name.
    bool SaveKept(const std::string& original) {
        for (const auto& entry : std::filesystem::directory_iterator(_dir))
            if (entry.path().filename().string().rfind("quorvel-save.json", 0) == 0 &&
                engine::ReadFile(entry.path()).value_or("") == original)
                return true;
        return false;
    }

    std::filesystem::path _dir;
    std::unique_ptr<GameHost> _host = std::make_unique<GameHost>();
};

TEST_P(MutatedBoot, BootsPlaysAndKeepsTheSave) {
    const int index = GetParam();
    const auto kind = Damaged(index % kKinds);
    const std::uint64_t seed = MutationSeed(kBootSeed, index);
    Mutator mutator(seed);
    std::string settings = StoredSettings(), save = kind == Damaged::NewSave ? NewSave() : RichSave();
    std::string remote = RemoteDocument(), what;
    auto mutate = [&](std::string& text) {
        Mutation m = mutator.Mutate(text);
        text = m.text;
        what = m.what;
    };
    switch (kind) {
        case Damaged::RichSave:
        case Damaged::NewSave:
            mutate(save);
            break;
        case Damaged::Settings:
            mutate(settings);
            break;
        case Damaged::SettingsRecord: {
            std::string record = SettingsRecord();
            mutate(record);
            settings = R"({"IsAllowPrivacy": 1, "Setting_Of_Player": ")" + Quoted(record) + "\"}";
            break;
        }
        case Damaged::Remote:
            mutate(remote);
            break;
    }
    const std::string context =
        std::string(Name(kind)) + ", seed " + std::to_string(seed) + ": " + what + " (folder " + _dir.string() + ")";
    Write("settings.json", settings);
    Write("quorvel-save.json", save);
    Write("remote-config.json", remote);
    // There is a single Step, so the 300 seconds cover boot, play, shutdown and checks together.
    Watchdog watchdog(std::chrono::seconds(300));
    watchdog.Step("boot of " + context);

    std::string error;
    _host->Start(_dir, seed);
    ASSERT_TRUE(_host->Boot(error)) << context << ": " << error;
    // A few seconds of play: a tap in the middle, a walk, a look round.
    for (const char* line : {"wait 2", "tap 640 360", "wait 0.5", "key w down", "wait 1", "key w up", "down 7 900 400",
                             "move 7 700 380", "up 7", "wait 2"})
        ASSERT_TRUE(_host->Run(line, error)) << context << ": " << line << ": " << error;
    _host->Stop();
    _host.reset();

    // Here save is the damaged text. It may be overwritten without a copy only if it still reads
    // with nothing mended.
    if (kind == Damaged::RichSave || kind == Damaged::NewSave) {
        auto read = Game::Domain::ReadGameData(save);
        EXPECT_TRUE(SaveKept(save) || (read.data && read.mended == 0))
            << context << ": the player's save is gone without a copy";
    }
    // Checked for all five kinds, since damaged settings must not spoil the save either.
    auto left = Game::Domain::ReadGameData(Read("quorvel-save.json"));
    EXPECT_TRUE(left.data && left.mended == 0) << context << ": the save left behind does not read";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedBoot, ::testing::Range(0, Boots()));

}  // namespace
}  // namespace abuse
