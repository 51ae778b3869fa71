// The wall clock, for what is shown or stored. The simulation never reads it.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A local date and time without its zone.
struct LocalTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 24 * 60 * 60;

    int64_t ticks = 0;  // since the midnight that starts the year 1

    static LocalTime Now();
    /// By a pattern of strftime.
    std::string Format(const char* pattern) const;
};

}  // namespace Engine
