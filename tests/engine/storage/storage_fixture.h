// A fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

struct StorageTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, which afterwards holds
        // the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // A test may leave the folder read-only, and its entries could not be removed then. The
        // error codes keep cleanup from throwing.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    // Names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
        // The directory iterator promises no order, so unsorted names could not be compared with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace engine::testing
