/*
 * Supplies real and simulated time and parses UTC timestamps into epoch milliseconds.
 */
#include "engine/core/clock.h"

#include <cmath>
#include <cstdio>

namespace engine {

// The steady clock is unaffected by changes to the system time.
double RealClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

std::int64_t RealClock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SimulatedClock::UtcMilliseconds() const {
    // Rounds to the nearest millisecond: 0.0166 seconds adds 17, not 16.
    return _utcStartMs + std::int64_t(std::llround(_seconds * 1000));
}

// "1970-01-01T00:01:00Z" gives 60000. `utcMs` is written only on success.
bool ParseIsoUtc(const char* text, std::int64_t& utcMs) {
    int y, mo, d, h, mi, s;
    char z = 0;
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z') return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return false;
    using namespace std::chrono;
    year_month_day ymd{year(y), month(unsigned(mo)), day(unsigned(d))};
    // Catches days the month lacks, such as 30 February, which pass the range test above.
    if (!ymd.ok()) return false;
    auto tp = sys_days(ymd) + hours(h) + minutes(mi) + seconds(s);
    utcMs = duration_cast<milliseconds>(tp.time_since_epoch()).count();
    return true;
}

}  // namespace engine
