// What the gameplay state does for the whole run: it saves when the game is paused or quits (not when it comes
// back or changes focus), gives an old save its self-checkout record, and turns the sign on a tap, tracking the
// sign's new state, but not once the day has ended.
#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "store_journey.h"

namespace journeys {
namespace {

class PlayState : public Journey {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        std::ofstream(dir / "settings.json") << R"({"IsAllowPrivacy": 1})";
        // A short day: the clock runs out a few seconds after the sign opens.
        std::ofstream(dir / "remote-config.json") << R"({"RemoteInGameConfig": {"DayInRealTime": 0.15}})";
        Game::Domain::GameData data = OpenStoreData();
        data.IsSignOpen = false;
        ASSERT_FALSE(data.CheckoutMachineModel);
        std::ofstream(dir / Game::Domain::GameModel::kSaveFileName) << Game::Domain::WriteGameData(data);
    }

    Game::Managers::GameManager& Hub() { return *Game::Managers::GameManager::Instance(); }

    // The save as the file holds it now.
    std::unique_ptr<Game::Domain::GameData> Saved() const {
        // engine::ReadFile waits for the saves handed to the writer.
        const std::string text = engine::ReadFile(DataDir() / Game::Domain::GameModel::kSaveFileName).value_or("");
        auto read = Game::Domain::ReadGameData(text);
        EXPECT_TRUE(read.data) << read.error;
        return std::move(read.data);
    }

    // The sign states of the journal's TapSign events, in order.
    std::vector<std::string> SignTaps() const {
        std::vector<std::string> taps;
        std::ifstream in(DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            engine::Json event = engine::Json::parse(line, nullptr, false);
            if (event.is_discarded() || event.value("event", "") != "TapSign") continue;
            taps.push_back(event["params"].value("sign_status", ""));
        }
        return taps;
    }

    void AimAtTheSign() {
        engine::Node& sign = *World().FindNode("OpenCloseSign");
        const engine::Vec3 board = sign.GetComponent<engine::Collider>()->GetBounds().center;
        Play(fmt::format("walk-to 4.25 0 -2.2\nlook-at {:.3f} {:.3f} {:.3f}\nwait 0.3", board.x, board.y, board.z));
    }
    void TapTheSign() { Play("until \"Tap to open or close the store\" 2\ntap 640 360\nwait 0.3"); }
};

TEST_F(PlayState, PausingAndQuittingSaveWhileResumingAndFocusDoNotAndTheMachineRecordComesWithTheFirstSave) {
    ASSERT_TRUE(Hub().Model->GameData().CheckoutMachineModel) << "made at start for a save without one";
    EXPECT_FALSE(Saved()->CheckoutMachineModel) << "the load's own write comes before the machine is set up";

    Hub().Model->AddCash(5);
    engine::Engine& engine = *engine::Engine::Current();
    engine.SetFocused(false);
    Play("wait 0.2");
    engine.SetFocused(true);
    Play("wait 0.2");
    EXPECT_EQ(Saved()->Cash, 400) << "a change of focus saves nothing";

    Play("pause\nwait 0.2");
    auto paused = Saved();
    EXPECT_EQ(paused->Cash, 405);
    EXPECT_TRUE(paused->CheckoutMachineModel) << "the machine's record goes with the next save";

    Play("resume\nwait 0.2");
    Hub().Model->AddCash(1);
    Play("wait 0.2");
    EXPECT_EQ(Saved()->Cash, 405) << "coming back saves nothing";

    Hub().Model->AddCash(2);
    QuitGame();
    EXPECT_EQ(Saved()->Cash, 408);
}

TEST_F(PlayState, TheSignTapTracksTheNewStateAndOnceTheDayHasEndedTheSignStaysAsItIs) {
    AimAtTheSign();
    TapTheSign();
    EXPECT_TRUE(Hub().Model->IsOpenStore());
    TapTheSign();
    EXPECT_FALSE(Hub().Model->IsOpenStore());
    TapTheSign();
    ASSERT_TRUE(Hub().Model->IsOpenStore());
    EXPECT_EQ(SignTaps(), (std::vector<std::string>{"Open", "Close", "Open"}));

    for (int i = 0; i < 60 && !Hub().IsDayEnded; ++i) Play("wait 0.5");
    ASSERT_TRUE(Hub().IsDayEnded) << "the short day never ended";
    TapTheSign();
    EXPECT_TRUE(Hub().Model->IsOpenStore()) << "the sign does not turn after closing time";
    EXPECT_EQ(SignTaps().size(), 3u) << "and no tap is tracked";
}

}  // namespace
}  // namespace journeys
