// A game started again in the same process lands its large blocks where the last game's went: each one on its own
// mapping, given back whole when freed, so nothing is left behind in the heap from one game to the next.
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/clock.h"
#include "engine/loop/engine.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QV_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QV_OWN_ALLOCATOR 1
#endif
#endif

namespace engine {
namespace {

void* volatile gKeep = nullptr;  // the blocks escape, so the compiler keeps each allocation

#if defined(__GLIBC__) && !defined(QV_OWN_ALLOCATOR)
std::size_t Mapped() { return mallinfo2().hblkhd; }

void* Touched(std::size_t size) {
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    gKeep = block;
    return block;
}
#endif

TEST(LargeBlocks, StayMappedAfterAGameFreedBiggerOnes) {
#if !defined(__GLIBC__) || defined(QV_OWN_ALLOCATOR)
    GTEST_SKIP() << "another allocator manages the blocks";
#else
    Engine engine{std::make_unique<SimulatedClock>(0), 1};
    // A game's teardown frees big mapped blocks (a level's meshes, a sheet of pixels)...
    std::free(Touched(8u << 20));
    // ...and the next game's blocks of a few MB are each mapped again, not carved from the heap.
    const std::size_t before = Mapped();
    void* next = Touched(3u << 20);
    EXPECT_GE(Mapped(), before + (3u << 20)) << "a 3 MB block went into the heap";
    std::free(next);
    EXPECT_LE(Mapped(), before) << "a freed large block went back whole";
#endif
}

}  // namespace
}  // namespace engine
