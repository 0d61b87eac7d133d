// Where time comes from. The game reads time only through the engine: the frame clock, and the UTC clock
// for wall-clock waits. A simulated clock makes a run repeatable.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started; never goes back.
    virtual double Seconds() const = 0;
    // Milliseconds since the Unix epoch, UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}
    double Seconds() const override;
    std::int64_t UtcMilliseconds() const override;

private:
    std::chrono::steady_clock::time_point _start;
};

// Advances only when told to; the UTC clock follows it from a given start.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(std::int64_t utcStartMs) : _utcStartMs(utcStartMs) {}
    void Advance(double seconds) { _seconds += seconds; }
    double Seconds() const override { return _seconds; }
    std::int64_t UtcMilliseconds() const override;

private:
    double _seconds = 0;
    std::int64_t _utcStartMs;
};

// Parses "2027-01-04T09:00:00Z"; returns false when it does not match.
bool ParseIsoUtc(const char* text, std::int64_t& utcMs);

}  // namespace engine
