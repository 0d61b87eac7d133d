// Answers of the outside services come back to the frame loop, whatever thread they were given on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/online/main_thread.h"

using engine::online::MainThread;

TEST(MainThread, RunsBoundCallbacksFromOtherThreadsOnlyWhenDrainedInOrder) {
    MainThread main;
    const auto self = std::this_thread::get_id();
    std::vector<std::pair<int, std::thread::id>> seen;
    // Records the thread as well as the value, since the callback must run on the thread that
    // drains and not on the one that answers.
    auto answer = main.Bind(std::function<void(int)>([&](int n) { seen.emplace_back(n, std::this_thread::get_id()); }));
    std::thread worker([&] {
        answer(1);
        answer(2);
    });
    // Joining before the third answer fixes the order as 1, 2, 3.
    worker.join();
    // Even an answer given on the main thread is queued and not run at once.
    answer(3);
    EXPECT_TRUE(seen.empty());  // never inside the call
    main.Drain();
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].first, i + 1);
        EXPECT_EQ(seen[i].second, self);
    }
}

TEST(MainThread, PostedWhileDrainingWaitsForTheNextPassAndAThrowDoesNotStopTheRest) {
    MainThread main;
    std::vector<std::string> seen;
    main.Post([&] {
        seen.push_back("a");
        main.Post([&] { seen.push_back("later"); });
    });
    // The exception must be caught inside Drain; if it escaped, "b" would not run and the test
    // would fail.
    main.Post([] { throw std::runtime_error("broken answer"); });
    main.Post([&] { seen.push_back("b"); });
    main.Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(main.HasPending());
    main.Drain();
    EXPECT_EQ(seen.back(), "later");
}

TEST(MainThread, AnswerAfterTheLoopIsGoneIsDropped) {
    // Declared outside the block so that it outlives the queue it was bound to. Calling it then
    // must do nothing at all.
    std::function<void(std::string)> answer;
    int calls = 0;
    {
        MainThread main;
        answer = main.Bind(std::function<void(std::string)>([&](const std::string&) { ++calls; }));
    }
    answer("late");  // must not touch the freed queue
    EXPECT_EQ(calls, 0);
}
