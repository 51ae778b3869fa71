/*
 * Times one call at a time: Start notes the name, the list and the clock, and Stop files the
 * finished entry in that list.
 */
#include "morva/monoflow/execution_log.h"

#include <chrono>
#include <utility>

#include "engine/reflect/type_info.h"

namespace Morva::MonoFlow {
namespace {

constexpr int64_t TicksPerMillisecond = 1'000'000;

int64_t Ticks() { return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

void ExecutionLog::Start(const Engine::Object& systemMono, std::string_view functionName, bool isPermanent) {
    name.assign(systemMono.GetType().name).append("-").append(functionName);
    permanent = isPermanent;
    startTicks = Ticks();
}

void ExecutionLog::Stop() {
    // The clock is read before the entry is built, so the bookkeeping is not counted. 2,500,000
    // ticks are stored with 2 milliseconds.
    const int64_t elapsed = Ticks() - startTicks;
    (permanent ? permanentEntries : frameEntries)
        .push_back({std::exchange(name, {}), elapsed, elapsed / TicksPerMillisecond});
}

}  // namespace Morva::MonoFlow
