/*
 * Exercises the data folder and the file helpers against a real temporary folder. The tests cover
 * where the folder is placed, its lock, whole-file replacement and the moving aside of damaged
 * files. Failures are provoked through the system itself, with environment variables, a file-size
 * limit and folder permissions, and these process-wide settings have to be put back before other
 * tests run.
 */
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/storage_fixture.h"

using namespace engine;
using engine::testing::StorageTest;

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable. The name is kept as a bare pointer and must outlive the
    // object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied at once, because the pointer from getenv may not survive the
        // setenv below.
        if (const char* old = std::getenv(name)) _old = old, _had = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was unset is removed again, which is not the same as setting it to an
        // empty text.
        if (_had)
            ::setenv(_name, _old.c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    const char* _name;
    std::string _old;
    bool _had = false;
};

// The placeholder lets a missing file show up as a plain mismatch in a comparison.
std::string Read(const std::filesystem::path& file) { return ReadFile(file).value_or("<missing>"); }

}  // namespace

TEST_F(StorageTest, TheDataFolderComesFromTheEnvironmentAndIsMadeWhenMissing) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(DataFolder::DefaultPath(), dir / "xdg" / "quorvel");
        DataFolder folder;
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "quorvel"));
        EXPECT_EQ(folder.File("settings.json"), dir / "xdg" / "quorvel" / "settings.json");
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", dir.c_str());
    EXPECT_EQ(DataFolder::DefaultPath(), dir / ".local" / "share" / "quorvel");
    // Stacked on the HOME set above. Destructors run in reverse order, so this one restores the
    // test's folder and the earlier one then restores the real value.
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_THROW(DataFolder::DefaultPath(), StorageError);
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsAClearError) {
    // A regular file stands where a parent folder is needed, so creating the folder must fail.
    ASSERT_TRUE(WriteFileAtomic(dir / "plain", "a file, not a folder"));
    try {
        DataFolder folder(dir / "plain" / "quorvel");
        FAIL() << "a folder under a file was accepted";
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "plain" / "quorvel").string()), std::string::npos) << e.what();
    }
}

TEST_F(StorageTest, ASecondGameOnTheSameFolderIsRefused) {
    auto first = std::make_unique<DataFolder>(dir);
    try {
        DataFolder second(dir);
        FAIL() << "two locks on one folder";
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos) << e.what();
    }
    first.reset();
    EXPECT_NO_THROW(DataFolder again(dir));  // the lock goes with its holder
}

TEST_F(StorageTest, AWriteReplacesTheWholeFileAndLeavesNothingBehind) {
    auto file = dir / "quorvel-save.json";
    EXPECT_EQ(ReadFile(file), std::nullopt);
    std::string error = "untouched";
    // The error text starts non-empty to show that the call clears it.
    EXPECT_EQ(ReadFile(file, &error), std::nullopt);
    EXPECT_EQ(error, "");  // missing is not an error
    ASSERT_TRUE(WriteFileAtomic(file, "first, and longer"));
    ASSERT_TRUE(WriteFileAtomic(file, "second"));
    EXPECT_EQ(Read(file), "second");
    EXPECT_EQ(Names(), (std::vector<std::string>{"quorvel-save.json"}));
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    // A file-size limit makes the write itself fail, whoever runs the test.
    auto file = dir / "quorvel-save.json";
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // returns an error instead.
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // 16 bytes is far below the 1000 written. Only the soft limit is lowered, so the process may
    // raise it again without privileges.
    tight.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    std::string error;
    // The result is stored and checked after the limit is lifted, since a failure report going to
    // a file would run into the same limit.
    bool written = WriteFileAtomic(file, std::string(1000, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"quorvel-save.json"}));  // the temporary file is gone
}

TEST_F(StorageTest, AWriteIntoAReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: folder permissions do not stop root from writing";
    auto file = dir / "settings.json";
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    // Read and execute still allow the old file to be opened, but no entry can be created or
    // renamed in the folder.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(file, "new", &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    EXPECT_EQ(Read(file), "old");
    // The folder is left read-only here; the fixture's TearDown restores the permissions before
    // removing it.
    EXPECT_THROW(
        {
            std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            DataFolder folder(dir);
        },
        StorageError);
}

TEST_F(StorageTest, DamagedFilesMoveAsideWithoutOverwritingEarlierOnes) {
    auto file = dir / "quorvel-save.json";
    // The first file takes the plain suffix and later ones count up from 1, so three rounds end at
    // .damaged.2 with the oldest content still under .damaged.
    for (std::string content : {"one", "two", "three"}) {
        ASSERT_TRUE(WriteFileAtomic(file, content));
        ASSERT_TRUE(MoveAside(file).has_value());
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"quorvel-save.json.damaged", "quorvel-save.json.damaged.1",
                                                 "quorvel-save.json.damaged.2"}));
    EXPECT_EQ(Read(dir / "quorvel-save.json.damaged"), "one");
    EXPECT_EQ(Read(dir / "quorvel-save.json.damaged.2"), "three");
    EXPECT_EQ(MoveAside(file), std::nullopt);  // nothing there to move
}
