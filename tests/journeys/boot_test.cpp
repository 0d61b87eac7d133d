// The start: loading screen, the privacy question once, the splash, the store; and a second start after it.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "journey.h"

namespace journeys {
namespace {

// Turns off the fixture's own way into the store, so each test plays the start itself.
class Start : public Journey {
protected:
    bool BootsToTheStore() const override { return false; }
    void Shot(const std::string& name) {
        // Pictures are taken only when QV_LOOK_DIR is set; an ordinary run skips the step.
        if (const char* dir = std::getenv("QV_LOOK_DIR")) Play("shot " + (std::filesystem::path(dir) / name).string());
    }
    // A file that does not exist reads as empty text, so comparing with "" covers both no journal
    // and an empty one.
    std::string Journal() const {
        std::ifstream in(DataDir() / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(Start, FromAnEmptyFolderThroughThePrivacyQuestionIntoTheStoreAndNotAskedAgain) {
    Play("until \"Your privacy\" 10");
    Shot("boot-consent.png");
    Play("tap \"Allow\"\nuntil \"Loading...\" 5");
    Shot("boot-loading.png");
    Boot(true);
    Shot("boot-store.png");
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "quorvel-save.json"));
    EXPECT_NE(Journal().find("\"event\""), std::string::npos) << "an allowed start journals its events";

    QuitGame();
    StartGame();
    std::string error;
    // TryPlay returns false instead of failing the test, since here the wait is meant to run out.
    EXPECT_FALSE(TryPlay("until \"Your privacy\" 6", error)) << "the second start asks nothing";
    Boot(true);
}

class StartWithBadSettings : public Start {
protected:
    void PrepareFolder(const std::filesystem::path& dir) override {
        // The file itself is valid JSON, but the record held in it as a string breaks off after a
        // colon.
        std::ofstream(dir / "settings.json") << R"({"Setting_Of_Player": "{\"CameraValueCurrent\": ", "Day": 2})";
    }
};

TEST_F(StartWithBadSettings, DecliningStillPlaysJournalsNothingAndUnreadableSettingsGiveTheDefaults) {
    Boot(false);
    std::ifstream in(DataDir() / "settings.json");
    const std::string settings{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(settings.find(R"(\"GraphicTypesCurrent\":1)"), std::string::npos) << settings;
    Play("walk-to 6.5 0 2.5\nwalk-to \"ShopLamp5\"");
    // The game is closed first, so an event written on the way out would be noticed too.
    QuitGame();
    EXPECT_EQ(Journal(), "");
}

// Statics outlive a game within one process, so anything left behind by one would disturb the
// next.
TEST_F(Start, TwoGamesOneAfterTheOtherInOneProcess) {
    Boot(true);
    QuitGame();
    StartGame();
    Boot(true);
    QuitGame();
    StartGame();
    Boot(true);
}

}  // namespace
}  // namespace journeys
