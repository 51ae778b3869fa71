// How free functions such as Time::DeltaTime reach the state of the running application.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/type_name.h"

namespace Engine {

/// Base of a class of which the application owns one. While that one lives, Current finds it; nothing of it is left
/// afterwards, so a process can run one application after another.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Current() {
        if (!current) [[unlikely]]
            Fail(" is not running");
        return static_cast<T&>(*current);
    }

protected:
    Service() {
        if (current) Fail(" is already running");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    [[noreturn, gnu::noinline]] static void Fail(const char* problem) {
        throw std::logic_error(std::string(TypeName<T>()) + problem);
    }

    static inline Service* current = nullptr;
};

}  // namespace Engine
