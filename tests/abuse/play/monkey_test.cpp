// Random touches on the whole game, seeded: several fingers down, dragged and lifted in any order, taps on whatever
// is shown and anywhere else, keys, pauses and window resizes, from a new game and from a store well into play.
// Afterwards the game is still playable: the player walks, and past the tutorial the shop opens and closes; after
// a restart on the same folder it boots again and the save reads.
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "abuse/abuse_run.h"
#include "abuse/play/game_host.h"
#include "abuse/saves.h"
#include "abuse/watchdog.h"
#include "engine/storage/files.h"
#include "hud/checkout/credit_container.h"
#include "support/desk_touches.h"
#include "world/hub/game_manager.h"

namespace abuse {
namespace {

enum class From { NewGame, RichSave };

struct MonkeyCase {
    From from;
    int seed;
};
std::string CaseName(const ::testing::TestParamInfo<MonkeyCase>& info) {
    return std::string(info.param.from == From::NewGame ? "NewGame" : "RichSave") + "_" +
           std::to_string(info.param.seed);
}
std::vector<MonkeyCase> Cases() {
    std::vector<MonkeyCase> cases;
    for (int seed = 1; seed <= MonkeySeeds(); ++seed)
        for (From from : {From::NewGame, From::RichSave}) cases.push_back({from, seed});
    return cases;
}

// Makes the touches; every command it hands out is one the driver takes.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    std::string Next(GameHost& host) {
        const engine::IVec2 size = host.Game().GetScreen().size;
        switch (Below(20)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: {  // a tap on something shown: buttons are where the game goes deeper
                auto* ui = host.World().GetSystem<engine::UiSystem>();
                if (ui) {
                    auto labels = ui->VisibleLabels();
                    if (!labels.empty()) {
                        const auto& label = labels[Below(labels.size())];
                        const engine::Vec2 at = label.rect.min + label.rect.size * 0.5f;
                        return "tap " + Number(at.x) + " " + Number(at.y);
                    }
                }
                return Tap(size);
            }
            case 5:
            case 6:
                return Tap(size);
            case 7:
            case 8:
            case 9:
            case 10: {  // a finger goes down, or moves, or lifts: up to four at once
                const int finger = 1 + int(Below(4));
                if (!_down.count(finger)) {
                    _down.insert(finger);
                    return "down " + std::to_string(finger) + " " + Point(size);
                }
                if (Below(4) == 0) {
                    _down.erase(finger);
                    return "up " + std::to_string(finger);
                }
                return "move " + std::to_string(finger) + " " + Point(size);
            }
            case 11:
            case 12: {  // a key pressed or let go
                const char* keys[] = {"w",      "a", "s", "d",          "up",        "left", "space", "escape",
                                      "return", "l", "m", "left shift", "backspace", "tab",  "1"};
                const std::string key = keys[Below(15)];
                if (_keys.count(key)) {
                    _keys.erase(key);
                    return "key \"" + key + "\" up";
                }
                _keys.insert(key);
                return "key \"" + key + "\" down";
            }
            case 13: {
                const char* typed[] = {"7", "12.5", "-3", "99999999", "abc", "1e9", "", "0", "..", "\xc3\xa9"};
                return std::string("type \"") + typed[Below(10)] + "\"";
            }
            case 14:
                if (Below(6) == 0) {  // the window goes to the background and comes back
                    _pauses = 1 + int(Below(3));
                    return "pause";
                }
                return "wait " + Number(0.05f * float(1 + Below(10)));
            case 15:
                if (Below(5) == 0) {
                    const char* sizes[] = {"640 360", "1920 1080", "720 1280", "1280 720", "800 600", "2 2"};
                    return std::string("resize ") + sizes[Below(6)];
                }
                return "wait 0.1";
            default:
                return "wait " + Number(0.05f * float(1 + Below(10)));
        }
    }
    // Resumes a pause after a few commands.
    bool DuePauseEnd() { return _pauses > 0 && --_pauses == 0; }
    // Every finger and key let go, the window back to its size.
    std::vector<std::string> Release() {
        std::vector<std::string> lines;
        for (int finger : _down) lines.push_back("up " + std::to_string(finger));
        for (const auto& key : _keys) lines.push_back("key \"" + key + "\" up");
        _down.clear();
        _keys.clear();
        lines.push_back("resume");
        lines.push_back("resize 1280 720");
        return lines;
    }

private:
    std::size_t Below(std::size_t n) { return std::size_t(_random() % n); }
    static std::string Number(float v) { return std::to_string(v); }
    std::string Point(engine::IVec2 size) {
        // Now and then off the screen's edge, where a dragged finger may go.
        const float margin = Below(10) == 0 ? 60.f : 0.f;
        std::uniform_real_distribution<float> x(-margin, float(size.x) + margin), y(-margin, float(size.y) + margin);
        return Number(x(_random)) + " " + Number(y(_random));
    }
    std::string Tap(engine::IVec2 size) { return "tap " + Point(size); }

    std::mt19937_64 _random;
    std::set<int> _down;
    std::set<std::string> _keys;
    int _pauses = 0;
};

class MonkeyPlay : public ::testing::TestWithParam<MonkeyCase> {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("quorvel-abuse-monkey-" + std::to_string(::getpid()) + "-" + CaseName({GetParam(), 0}));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        std::ofstream(_dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        if (GetParam().from == From::RichSave) std::ofstream(_dir / "quorvel-save.json") << RichSave();
    }
    void TearDown() override {
        if (HasFailure() && _host->Running() && _host->Body()) {
            // What the player would see: the labels, and a picture beside the folder.
            std::string ignored;
            _host->Run("shot " + (_dir.string() + ".png"), ignored);
            std::printf("shown at the failure (picture %s.png):\n%s\n", _dir.c_str(), _host->Texts().c_str());
        }
        _host.reset();
        if (!HasFailure()) std::filesystem::remove_all(_dir);
    }
    // Closes whatever the touches left open, as a player would, by its close buttons, and steps back from the desk
    // when the touches left the player serving there (NewGame_3 did: no walking until Leave is tapped).
    void CloseScreens() {
        std::string error;
        // An ad left playing holds the game's clock until its card is closed, as it would for a player.
        if (_host->Run("wait 6", error) && _host->Run("tap \"CloseAd\"", error)) _host->Run("wait 0.6", error);
        for (int i = 0; i < 8; ++i) {
            if (!_host->Run("tap \"BtnClose\"", error)) break;
            _host->Run("wait 0.6", error);
        }
        FinishSale();
        if (_host->Run("tap \"BtnLeave\"", error)) _host->Run("wait 1", error);
    }
    // Leave only shows between sales, so a sale the touches left half done is finished first, as a player would:
    // the rest of its goods scanned, the payment taken, the change counted afresh or the amount typed on a cleared
    // pad (RichSave_14 left a drawer counted wrong).
    void FinishSale() {
        auto* hub = Game::Managers::GameManager::Instance();
        if (!hub || !hub->CheckoutController || !hub->CheckoutController->CheckoutModel) return;
        auto& desk = *hub->CheckoutController;
        if (desk.GetCheckoutPhase() == support::DeskTouches::Phase::None) return;
        support::DeskTouches touches(desk, [this](const std::string& commands) {
            std::istringstream lines(commands);
            std::string line, ignored;  // a piece that moved or hid is tried again by the next step
            while (std::getline(lines, line)) _host->Run(line, ignored);
        });
        if (!touches.ScanAll() || !touches.TakePayment()) return;
        if (touches.Figures().CheckoutType == support::DeskTouches::Type::Cash)
            touches.PayOutChange(true);
        else
            touches.ChargeCard(int(Game::UI::Hud::CreditContainer::kMaxLength));
        touches.WaitForTheEnd();
    }

    std::filesystem::path _dir;
    std::unique_ptr<GameHost> _host = std::make_unique<GameHost>();
};

// The kept commands from the oldest, `next` being the count of commands so far.
template <std::size_t N>
std::string Recent(const std::string (&last)[N], int next) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) out += "\n  " + last[(std::size_t(next) + i) % N];
    return out;
}

TEST_P(MonkeyPlay, RandomTouchesLeaveAPlayableGame) {
    const MonkeyCase c = GetParam();
    const std::uint64_t seed = std::uint64_t(c.seed) * 2654435761u + (c.from == From::RichSave ? 1 : 0);
    const std::string context = CaseName({c, 0}) + " (monkey seed " + std::to_string(seed) + ")";
    Watchdog watchdog(std::chrono::seconds(300));
    watchdog.Step("boot of " + context);
    std::string error;
    _host->Start(_dir, seed);
    ASSERT_TRUE(_host->Boot(error)) << context << ": " << error;

    Monkey monkey(seed);
    const double end = _host->Seconds() + MonkeyMinutes() * 60;
    int commands = 0;
    constexpr int kKept = 24;  // the last commands, for a report
    std::string last[kKept];
    while (_host->Seconds() < end) {
        std::string line = monkey.DuePauseEnd() ? "resume" : monkey.Next(*_host);
        last[commands % kKept] = line;
        watchdog.Step(context + " at command " + std::to_string(commands) + ": " + line);
        if (!_host->Run(line, error)) {
            // A tap on something that moved or hid is no fault; an exception in a frame is.
            if (error.rfind("exception in ", 0) == 0 || error.find("exception") != std::string::npos) {
                FAIL() << context << ": command " << commands << " " << line << ": " << error
                       << "\nlast commands:" << Recent(last, commands + 1);
            }
        }
        // The player stays in the world: on the pavement or in the shop, never through a wall or the floor.
        if (auto* body = _host->Body()) {
            const engine::Vec3 at = body->GetNode().Position();
            last[commands % kKept] +=
                "  -> (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
            if (!(at.x > -15 && at.x < 39 && at.z > -7 && at.z < 15 && at.y > -1 && at.y < 2.5)) {
                FAIL() << context << ": after command " << commands << " the player is at (" << at.x << ", " << at.y
                       << ", " << at.z << ")\nlast commands:" << Recent(last, commands + 1);
            }
        }
        ++commands;
    }
    for (const auto& line : monkey.Release()) ASSERT_TRUE(_host->Run(line, error)) << context << ": " << error;
    std::printf("%s: %d commands in %.0f game seconds\n", context.c_str(), commands, MonkeyMinutes() * 60);

    // Still playable in the same run.
    watchdog.Step("after the touches of " + context);
    ASSERT_TRUE(_host->Run("wait 2", error)) << context << ": " << error;
    CloseScreens();
    EXPECT_TRUE(_host->Walks(error)) << context << ": " << error << "\nlast commands:" << Recent(last, commands);

    // And after a restart on the same folder, as the player comes back.
    _host->Stop();
    auto left = Game::Domain::ReadGameData(engine::ReadFile(_dir / "quorvel-save.json").value_or(""));
    EXPECT_TRUE(left.data && left.mended == 0) << context << ": the save does not read: " << left.error;
    watchdog.Step("restart of " + context);
    _host->Start(_dir, seed + 1);
    ASSERT_TRUE(_host->Boot(error)) << context << ": after a restart: " << error;
    ASSERT_TRUE(_host->Run("wait 1", error)) << context << ": " << error;
    EXPECT_TRUE(_host->Walks(error)) << context << ": after a restart: " << error;
    if (c.from == From::RichSave) {
        CloseScreens();
        ASSERT_TRUE(_host->Run("tap \"Shop\"", error)) << context << ": " << error;
        ASSERT_TRUE(_host->Run("wait 0.6", error)) << context << ": " << error;
        EXPECT_TRUE(Game::Managers::GameManager::IsStoreUI()) << context << ": the shop did not open";
        ASSERT_TRUE(_host->Run("tap \"BtnClose\"", error)) << context << ": " << error;
        ASSERT_TRUE(_host->Run("wait 0.6", error)) << context << ": " << error;
        EXPECT_FALSE(Game::Managers::GameManager::IsStoreUI()) << context << ": the shop did not close";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, ::testing::ValuesIn(Cases()), CaseName);

// Found by RichSave_1: jump held with the body against the shop's front climbed it onto the roof, and the player
// fell off the level behind the shop.
TEST(MonkeyFound, AHeldJumpAgainstAWallDoesNotClimbIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("quorvel-abuse-climb-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
    std::ofstream(dir / "quorvel-save.json") << RichSave();
    std::string error;
    {
        GameHost host;
        host.Start(dir);
        ASSERT_TRUE(host.Boot(error)) << error;
        // On the pavement right of the door, facing the front wall.
        for (const char* line : {"walk-to 7.5 0 -1.2", "look-at 7.5 1.6 5"})
            ASSERT_TRUE(host.Run(line, error)) << line << ": " << error;
        float highest = 0;
        ASSERT_TRUE(host.Run("key w down", error)) << error;
        ASSERT_TRUE(host.Run("wait 1.5", error)) << error;  // against the wall
        ASSERT_TRUE(host.Run("key space down", error)) << error;
        for (int i = 0; i < 180; ++i) {
            ASSERT_TRUE(host.Run("wait 0.0167", error)) << error;
            highest = std::max(highest, host.Body()->GetNode().Position().y);
        }
        ASSERT_TRUE(host.Run("key space up", error)) << error;
        ASSERT_TRUE(host.Run("key w up", error)) << error;
        EXPECT_GT(highest, 0.3f) << "the jump left the ground";
        EXPECT_LT(highest, 1.6f) << "the body climbed the wall";
        EXPECT_LT(host.Body()->GetNode().Position().z, 0.f) << "the body is still in front of the shop";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace abuse
