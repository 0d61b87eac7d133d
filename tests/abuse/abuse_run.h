// How much abuse a run deals: the short run for every check, the long one when QV_ABUSE_LONG=1. Counts can also be
// set one by one (QV_ABUSE_MUTATIONS, QV_ABUSE_BOOTS, QV_ABUSE_SEEDS, QV_ABUSE_MINUTES, QV_ABUSE_KILLS,
// QV_ABUSE_KILL_PARTS) to replay or widen a run. tools/long-runs runs them all, with the month of play.
// ctest lists the boots and seeds when the programs are built, so the long run calls the programs themselves, in
// shards side by side:
//
//     export QV_ABUSE_LONG=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
//     build/DIR/tests/test_abuse_loaders
//     for i in 0 1 2 3 4 5 6 7; do GTEST_TOTAL_SHARDS=8 GTEST_SHARD_INDEX=$i build/DIR/tests/test_abuse_play & done
//     wait
#pragma once

#include <cstdlib>
#include <string>

namespace abuse {

inline bool LongRun() {
    const char* value = std::getenv("QV_ABUSE_LONG");
    return value && std::string(value) == "1";
}

inline int RunCount(const char* name, int shortRun, int longRun) {
    if (const char* value = std::getenv(name)) return std::max(0, std::atoi(value));
    return LongRun() ? longRun : shortRun;
}

// Mutations per kind of file through its loader.
inline int Mutations() { return RunCount("QV_ABUSE_MUTATIONS", 300, 10000); }
// Mutated folders that boot the whole game.
inline int Boots() { return RunCount("QV_ABUSE_BOOTS", 10, 300); }
// Kills at random moments of busy play (the kills inside each stage of a write come on top).
inline int Kills() { return RunCount("QV_ABUSE_KILLS", 3, 200); }
// The tests the kills at random moments are split into, each on its own folder, so that shards share them out.
inline int KillParts() { return std::max(1, RunCount("QV_ABUSE_KILL_PARTS", 1, 8)); }
// Monkey seeds per starting save, and game minutes each.
inline int MonkeySeeds() { return RunCount("QV_ABUSE_SEEDS", 2, 20); }
inline double MonkeyMinutes() {
    if (const char* value = std::getenv("QV_ABUSE_MINUTES")) return std::atof(value);
    return LongRun() ? 10 : 1;
}

}  // namespace abuse
