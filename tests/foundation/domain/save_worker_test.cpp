// The save's writer thread: writes in order, the last text wins, nothing handed in is lost at the end, a failing
// disk is told and leaves the old file, and a read in the process always sees the last text handed in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "foundation/domain/save_worker.h"

namespace {

using Game::Domain::SaveWorker;

class SaveWorkerTest : public ::testing::Test {
protected:
    SaveWorkerTest() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~SaveWorkerTest() override {
        engine::FailWritesWith(0);
        std::filesystem::remove_all(dir);
    }
    // Read past the process's own wait for writes on their way, as another program would.
    std::string OnDisk() const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorvel-save-worker-" + std::to_string(::getpid()));
    std::filesystem::path file = dir / "save.json";
};

TEST_F(SaveWorkerTest, WritesInOrderAndANewerTextReplacesOneStillWaiting) {
    std::mutex mutex;
    std::condition_variable wake;
    bool release = false;
    std::vector<std::string> written;
    {
        SaveWorker worker([&](bool ok, const std::string&) {
            std::unique_lock lock(mutex);
            EXPECT_TRUE(ok);
            std::ifstream in(file);
            std::string text;
            std::getline(in, text);
            written.push_back(text);
            wake.notify_all();
            wake.wait(lock, [&] { return release; });  // the first write takes its time
        });
        worker.Write(file, "1");
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return !written.empty(); });
        }
        for (int i = 2; i <= 50; ++i) worker.Write(file, std::to_string(i));
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        wake.notify_all();
        EXPECT_TRUE(worker.Flush());
        EXPECT_EQ(OnDisk(), "50");
        // 2 to 49 waited behind the slow first write and were replaced, one by one, by the next.
        EXPECT_EQ(worker.Tried(), 2u);
    }
    EXPECT_EQ(written, (std::vector<std::string>{"1", "50"}));
}

TEST_F(SaveWorkerTest, ManyTextsFromTheFrameLoopEndAsTheLast) {
    std::vector<int> order;
    {
        SaveWorker worker([&](bool, const std::string&) {
            std::ifstream in(file);
            int n = 0;
            in >> n;
            order.push_back(n);
        });
        for (int i = 1; i <= 2000; ++i) worker.Write(file, std::to_string(i));
    }  // ending the worker finishes what was handed in, as quitting does
    EXPECT_EQ(OnDisk(), "2000");
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), 2000);
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1], order[i]) << "written out of order";
}

TEST_F(SaveWorkerTest, AReadInTheProcessSeesTheLastTextHandedIn) {
    SaveWorker worker;
    for (int i = 1; i <= 200; ++i) {
        const std::string text(std::size_t(i) * 97, char('a' + i % 26));
        worker.Write(file, text);
        ASSERT_EQ(engine::ReadFile(file), text) << "after text " << i;
    }
}

TEST_F(SaveWorkerTest, AFullOrReadOnlyDiskKeepsTheOldFileUntilItRecovers) {
    SaveWorker worker;
    worker.Write(file, "old");
    ASSERT_TRUE(worker.Flush());
    for (int code : {ENOSPC, EROFS, EACCES}) {
        engine::FailWritesWith(code);
        worker.Write(file, "new");
        std::string error;
        EXPECT_FALSE(worker.Flush(&error));
        EXPECT_NE(error.find(std::strerror(code)), std::string::npos) << error;
        EXPECT_EQ(OnDisk(), "old");
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) left.push_back(entry.path().filename());
        EXPECT_EQ(left, std::vector<std::string>{"save.json"}) << "a temporary file stayed behind";
    }
    engine::FailWritesWith(0);
    worker.Write(file, "new");
    EXPECT_TRUE(worker.Flush());
    EXPECT_EQ(OnDisk(), "new");
}

}  // namespace
