// Changes an environment variable for the length of a test.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Testing {

class ScopedEnvironment {
public:
    /// Null removes the variable.
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) former = old;
        Set(value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { Set(former ? former->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(name, value, 1) : unsetenv(name); }

    const char* name;
    std::optional<std::string> former;
};

}  // namespace Testing
