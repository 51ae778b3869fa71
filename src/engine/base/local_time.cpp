/*
 * Converts between the system clock and a tick count that already includes the zone's offset,
 * which is why formatting reads it back as UTC.
 */
#include "engine/base/local_time.h"

#include <ctime>

namespace Engine {
namespace {

constexpr int64_t SecondsBefore1970 = 62'135'596'800;
constexpr int64_t NanosecondsPerTick = 100;

}  // namespace

LocalTime LocalTime::Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    localtime_r(&now.tv_sec, &parts);
    return {(SecondsBefore1970 + now.tv_sec + parts.tm_gmtoff) * TicksPerSecond + now.tv_nsec / NanosecondsPerTick};
}

std::string LocalTime::Format(const char* pattern) const {
    const time_t seconds = ticks / TicksPerSecond - SecondsBefore1970;
    tm parts{};
    gmtime_r(&seconds, &parts);
    char text[128];
    // A result longer than the buffer makes strftime return 0, which gives an empty string.
    return {text, strftime(text, sizeof text, pattern, &parts)};
}

}  // namespace Engine
