// Painting spread over the machine's cores: pictures are painted pixel by pixel at start-up, each on its own,
// so they are painted side by side and used in order. The jobs must not touch GL or the scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine::kit {

// Runs `job(0)` .. `job(count - 1)` on worker threads and the calling thread, and returns when all are done.
// Each index runs once; the first exception a job throws is thrown here once all have stopped. `pixels`, when
// given, is the work in all: too little to be worth waking the workers for (a small sprite) runs here alone.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t pixels = SIZE_MAX);

// How many threads ParallelFor uses at most: the cores this process may run on, up to eight.
int PaintThreads();

}  // namespace engine::kit
