// How long each call of a system took.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/object.h"

namespace Morva::MonoFlow {

struct ExecutionEntry {
    std::string name;
    int64_t durationInTicks = 0;  // nanoseconds
    // Whole milliseconds, rounded down: a call of 999,999 ticks shows 0.
    int64_t durationInMilliseconds = 0;
};

class ExecutionLog {
public:
    std::vector<ExecutionEntry> permanentEntries;
    std::vector<ExecutionEntry> frameEntries;

    void Start(const Engine::Object& systemMono, std::string_view functionName, bool isPermanent);
    void Stop();
    // Only the frame's entries go; the permanent ones stay.
    void StartFrame() { frameEntries.clear(); }
    void EndFrame() {}

private:
    // This and the next two fields describe the one running measurement, so a second Start before
    // Stop would overwrite the first.
    std::string name;
    bool permanent = false;
    int64_t startTicks = 0;
};

}  // namespace Morva::MonoFlow
