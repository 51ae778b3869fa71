// The process-wide log: every line goes to standard error and to the listeners.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The enumerator's own name.
std::string_view ToString(LogType type);

/// How log lines and the developer tools spell a flag.
constexpr std::string_view TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

}  // namespace Engine

/// Everything here may be called from any thread.
namespace Engine::Log {

/// Called on the thread that logs, one line at a time. `trace` says where an exception was caught, else it is empty.
/// What a listener logs itself reaches standard error only.
using Listener = std::function<void(LogType type, std::string_view message, std::string_view trace)>;

/// Keeps a listener installed for as long as it lives.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Listener listener);
    Subscription(Subscription&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

private:
    int id = 0;
};

void Write(LogType type, std::string_view message, std::string_view trace = {});
void Exception(const std::exception& error, std::string_view trace = {});

/// Runs `step`. An exception that it throws is logged as caught `trace`, and goes no further.
template <class Step>
void Guarded(Step&& step, std::string_view trace) {
    try {
        step();
    } catch (const std::exception& error) {
        Exception(error, trace);
    }
}

/// Switches the copy on standard error; it is on at first.
void SetEcho(bool echo);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log
