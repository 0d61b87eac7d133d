/*
 * Checks the settings store and the JSON file helpers by what ends up on disk. Values are set in
 * memory, reach the file on Save, and are read back by a second object on the same path. The
 * damage tests write bad files directly, then expect the content to be kept under another name and
 * the store to start empty and usable.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage_fixture.h"

using namespace engine;
using engine::testing::StorageTest;

TEST_F(StorageTest, SettingsKeepNumbersAndTextsAcrossASave) {
    auto file = dir / "settings.json";
    {
        Settings settings(file);
        EXPECT_FALSE(settings.HasKey("Day"));
        EXPECT_EQ(settings.GetInt("Day", 3), 3);
        settings.SetInt("Day", 4);
        settings.SetFloat("Volume", 0.1f);
        // The text is itself JSON with quotes and escapes, so saving has to escape it a second
        // time.
        settings.SetString("Setting_Of_Player", R"({"quality":2,"name":"Zoë \"Z\""})");
        settings.SetInt("Gone", 1);
        settings.DeleteKey("Gone");
        ASSERT_TRUE(settings.Save());
    }
    // Keys are written in sorted order, not in the order they were set, and the float appears as
    // 0.1 rather than with the long digits of its double value.
    EXPECT_EQ(ReadFile(file).value(),
              "{\n  \"Day\": 4,\n  \"Setting_Of_Player\": \"{\\\"quality\\\":2,\\\"name\\\":\\\"Zoë "
              "\\\\\\\"Z\\\\\\\"\\\"}\",\n"
              "  \"Volume\": 0.1\n}\n");
    Settings settings(file);
    EXPECT_EQ(settings.GetInt("Day"), 4);
    EXPECT_EQ(settings.GetFloat("Volume"), 0.1f);  // exactly the float that was stored
    EXPECT_EQ(settings.GetString("Setting_Of_Player"), R"({"quality":2,"name":"Zoë \"Z\""})");
    EXPECT_FALSE(settings.HasKey("Gone"));
    // Another kind of value reads as the fallback; whole numbers also read as floats.
    EXPECT_EQ(settings.GetInt("Volume", -1), -1);
    EXPECT_EQ(settings.GetString("Day", "none"), "none");
    EXPECT_EQ(settings.GetFloat("Day"), 4.f);
    EXPECT_FALSE(settings.HasChanges());
}

TEST_F(StorageTest, SavingWritesOnlyWhenSomethingChanged) {
    auto file = dir / "settings.json";
    Settings settings(file);
    settings.SetInt("RateUs", 1);
    ASSERT_TRUE(settings.Save());
    // With the file gone, a save that really writes shows itself by bringing it back.
    std::filesystem::remove(file);
    settings.SetInt("RateUs", 1);  // the same value: no change
    EXPECT_TRUE(settings.Save());
    EXPECT_FALSE(std::filesystem::exists(file));
    settings.SetInt("RateUs", 2);
    EXPECT_TRUE(settings.Save());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(StorageTest, ADamagedSettingsFileIsMovedAsideAndTheSettingsStartEmpty) {
    // These are no JSON, an empty file, a list instead of an object, two unsupported kinds of
    // value, and a cut-off object. In the fifth, Day alone would be fine, but one bad entry
    // rejects the whole file.
    const std::string damaged[] = {"not json at all", "", "[1, 2]", R"({"Day": [1]})", R"({"Day": 2, "On": true})",
                                   R"({"Day": 2)"};
    std::vector<std::string> warnings;
    Log& log = CurrentLog();
    log.SetEcho(false);
    int id = log.Subscribe([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning) warnings.push_back(text);
    });
    auto file = dir / "settings.json";
    for (const std::string& text : damaged) {
        // Otherwise the next file would be moved to a numbered name and the check below would read
        // the text of an earlier round.
        std::filesystem::remove_all(dir / "settings.json.damaged");
        ASSERT_TRUE(WriteFileAtomic(file, text));
        Settings settings(file);
        EXPECT_FALSE(settings.HasKey("Day")) << text;
        EXPECT_FALSE(std::filesystem::exists(file)) << text;
        EXPECT_EQ(ReadFile(dir / "settings.json.damaged").value_or("<missing>"), text);
        settings.SetInt("Day", 1);
        EXPECT_TRUE(settings.Save());
        // Opened from a good file, so this second object adds no warning to the count checked at
        // the end.
        EXPECT_EQ(Settings(file).GetInt("Day"), 1);
        std::filesystem::remove(file);
    }
    // The subscriber refers to the local list of warnings and must not stay behind when the test
    // returns.
    log.Unsubscribe(id);
    log.SetEcho(true);
    EXPECT_EQ(warnings.size(), std::size(damaged));
}

TEST_F(StorageTest, JsonFilesReportMissingDamagedAndGood) {
    auto file = dir / "remote-config.json";
    EXPECT_EQ(ReadJsonFile(file).status, JsonFile::Status::Missing);
    ASSERT_TRUE(WriteFileAtomic(file, "{\"a\": "));
    JsonFile damaged = ReadJsonFile(file);
    EXPECT_EQ(damaged.status, JsonFile::Status::Damaged);
    EXPECT_FALSE(damaged.error.empty());
    // The byte ff never occurs in valid UTF-8; it is written as the replacement character, ef bf
    // bd, instead of making the save fail.
    Json value = {{"zeta", 1}, {"alpha", "\xff broken utf-8"}};
    ASSERT_TRUE(WriteJsonFile(file, value, -1));
    EXPECT_EQ(ReadFile(file).value(), "{\"zeta\":1,\"alpha\":\"\xef\xbf\xbd broken utf-8\"}\n");  // order kept
    JsonFile good = ReadJsonFile(file);
    ASSERT_EQ(good.status, JsonFile::Status::Ok);
    EXPECT_EQ(good.value["zeta"], 1);
}
