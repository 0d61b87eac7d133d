// The local analytics journal: one valid JSON object a line, written only with the player's permission, rotated
// at its size limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/online/journal.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage_fixture.h"

using namespace engine;
using namespace engine::online;

namespace {

// The journal consults the settings at each event, so it is declared after them and destroyed
// before them.
struct JournalTest : engine::testing::StorageTest {
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Journal> journal;

    void SetUp() override {
        // The base fixture supplies the directory that both paths below are built from, so its
        // set-up runs first. Permission is then granted, and a test that wants it refused must
        // take it away.
        StorageTest::SetUp();
        settings = std::make_unique<Settings>(dir / "settings.json");
        settings->SetInt("IsAllowPrivacy", 1);
        journal = std::make_unique<Journal>(dir / "analytics.jsonl", *settings);
    }
    void Log(const std::string& name, std::vector<EventParameter> params = {}) {
        // The journal also has a LogEvent taking text parameters; calling through the Analytics
        // base picks the one with typed values.
        static_cast<Analytics&>(*journal).LogEvent(name, params);
    }
    // Every line of a file, each parsed (a line that is not JSON fails the test).
    std::vector<Json> Lines(const std::string& file = "analytics.jsonl") const {
        std::vector<Json> lines;
        // A missing file reads as empty text and so gives no lines.
        std::istringstream text(ReadFile(dir / file).value_or(""));
        for (std::string line; std::getline(text, line);) {
            // Parsing with exceptions off returns a discarded value for bad input, so the failure
            // can be reported with the offending line. It has to be an EXPECT, since a fatal
            // assertion is not allowed in a function that returns a value.
            Json json = Json::parse(line, nullptr, false);
            EXPECT_FALSE(json.is_discarded()) << line;
            lines.push_back(json);
        }
        return lines;
    }
};

TEST_F(JournalTest, WritesOneEventALineWithItsParametersInOrder) {
    Log("BuyOrder", {{"day_id", std::string("day_0")}, {"buy_id", std::int64_t(3)}, {"buy_value", 12.5}});
    Log("OpenTabBanking");
    // Compares the exact bytes: parameters in the order given, the integer without a decimal
    // point, an empty object when there are none, and a newline after the last line as well.
    EXPECT_EQ(ReadFile(dir / "analytics.jsonl").value(),
              "{\"event\":\"BuyOrder\",\"params\":{\"day_id\":\"day_0\",\"buy_id\":3,\"buy_value\":12.5}}\n"
              "{\"event\":\"OpenTabBanking\",\"params\":{}}\n");
}

TEST_F(JournalTest, WritesNothingWithoutThePlayersPermission) {
    struct Case {
        const char* what;
        // Takes the fixture as an argument, because the settings and the journal are replaced
        // before each case and captured pointers would go stale.
        std::function<void(JournalTest&)> set;
    };
    // Permission counts only as the integer 1: the text "1" is refused like a missing key. The
    // last two cases leave permission granted and switch the journal itself off.
    const Case cases[] = {
        {"never asked", [](JournalTest& t) { t.settings->DeleteKey("IsAllowPrivacy"); }},
        {"refused", [](JournalTest& t) { t.settings->SetInt("IsAllowPrivacy", 0); }},
        {"stored as text", [](JournalTest& t) { t.settings->SetString("IsAllowPrivacy", "1"); }},
        {"collection off", [](JournalTest& t) { t.journal->SetCollectionEnabled(false); }},
        {"consent denied", [](JournalTest& t) { t.journal->SetConsent(false); }},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once, so each case tears down first. This keeps
        // the calls paired and gives every case a new journal with its switches at their defaults.
        TearDown();
        SetUp();
        c.set(*this);
        // Tries each way of writing: a typed event, a user property, a raw line and an event with
        // text parameters. None of them may even create the file.
        Log("Impression", {{"placement", std::string("free_box")}});
        journal->SetUserProperty("user_alias", "a");
        journal->WriteLine("crumb");
        journal->LogEvent(std::string("first_open"), TextParameters{{"device_id", "x"}});
        EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl")) << c.what;
        EXPECT_FALSE(journal->IsWriting()) << c.what;
    }
    // The answer is read at each event: allowing later starts the journal.
    settings->SetInt("IsAllowPrivacy", 1);
    // All the conditions must hold together; the last case had left only the consent denied.
    journal->SetCollectionEnabled(true);
    journal->SetConsent(true);
    Log("Impression");
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(JournalTest, StaysValidJsonForNumbersThatAreNotFiniteAndBrokenText) {
    const double inf = std::numeric_limits<double>::infinity();
    // JSON has no way to write NaN or infinity, so these values become null while their keys stay
    // and the finite value beside them is untouched.
    Log("FrameRateFPS", {{"fps_avg", std::nan("")}, {"u_avg_frame_start", inf}, {"low", -inf}, {"ok", 2.5}});
    // None of the three strings is valid UTF-8: 0xff never occurs in it, and 0xc3 and 0xe9 each
    // announce following bytes that do not come. The JSON library throws on such text by default
    // when writing it out.
    Log("bad\xff name", {{"text\xc3", std::string("caf\xe9")}});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]["params"]["fps_avg"].is_null());
    EXPECT_TRUE(lines[0]["params"]["u_avg_frame_start"].is_null());
    EXPECT_TRUE(lines[0]["params"]["low"].is_null());
    EXPECT_EQ(lines[0]["params"]["ok"], 2.5);
    EXPECT_TRUE(lines[1]["event"].is_string());
}

TEST_F(JournalTest, RotatesAtItsLimitKeepingOneOlderFile) {
    // A line here takes 35 bytes with its newline, or 36 from n = 10 on. Five make 175 and a sixth
    // would pass 200. All twelve need 422 bytes, more than two files may hold, so the oldest
    // events have to go.
    journal = std::make_unique<Journal>(dir / "analytics.jsonl", *settings, 200);
    for (int i = 0; i < 12; ++i) Log("event", {{"n", std::int64_t(i)}});
    auto current = Lines();
    auto older = Lines("analytics.jsonl.1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_LE(ReadFile(dir / "analytics.jsonl")->size(), 200u);
    EXPECT_LE(ReadFile(dir / "analytics.jsonl.1")->size(), 200u);
    // The newest events, in order and without a gap across the two files.
    std::vector<int> numbers;
    for (auto& line : older) numbers.push_back(line["params"]["n"]);
    for (auto& line : current) numbers.push_back(line["params"]["n"]);
    EXPECT_EQ(numbers.back(), 11);
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
    // Older files are replaced and not numbered on, so no third file appears.
    EXPECT_EQ(Names(), (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
}

TEST_F(JournalTest, GoesOnFromAnExistingFileAndResetForgetsEverything) {
    Log("first");
    // A new journal on the same path, as after a restart, must append to the file it finds and not
    // start it over.
    journal = std::make_unique<Journal>(dir / "analytics.jsonl", *settings);
    Log("second");
    EXPECT_EQ(Lines().size(), 2u);
    journal->Reset();
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
    // Reset removes the file but does not switch the journal off: the next event starts a new one.
    Log("third");
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(JournalTest, RecordsAttributionAndAnOrganicInstall) {
    std::vector<std::string> conversions;
    AttributionListener listener;
    listener.onConversionDataSuccess = [&](const std::string& data) { conversions.push_back(data); };
    journal->Initialize("key", "app", listener);
    journal->Start();
    journal->LogAdRevenue({"house", "house_mediation", std::nan(""), "USD", {{"ad_type", "Reward"}}});
    auto lines = Lines();
    // Only the ad revenue was written; initializing and starting leave no line of their own.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "ad_revenue");
    EXPECT_TRUE(lines[0]["params"]["revenue"].is_null());
    // The extra parameters are placed beside the revenue, in the same object.
    EXPECT_EQ(lines[0]["params"]["ad_type"], "Reward");
    // The answer comes exactly once and needs no frame or queue to be run in this test.
    ASSERT_EQ(conversions.size(), 1u);
    EXPECT_EQ(Json::parse(conversions[0])["media_source"], "organic");
}

}  // namespace
