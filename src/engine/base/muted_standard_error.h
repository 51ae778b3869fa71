// Silences the system libraries that print pages of their own while they look for a device.
#pragma once

namespace Engine {

/// Nothing that the process writes to standard error arrives while one lives, so keep it to the one call, at start-up.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int original;
};

}  // namespace Engine
