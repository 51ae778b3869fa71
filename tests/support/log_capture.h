// Collects the log for a test to look at.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace Testing {

class LogCapture {
public:
    LogCapture();

    /// In the order they were logged.
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(Engine::LogType type) const;
    /// Errors, failed assertions and exceptions.
    std::vector<std::string> Problems() const;
    /// How many messages contain the text.
    int Count(std::string_view text) const;
    void Clear();

private:
    struct Line {
        Engine::LogType type;
        std::string message;
    };

    template <class Predicate>
    std::vector<std::string> MessagesWhere(Predicate matches) const;

    mutable std::mutex mutex;
    std::vector<Line> lines;
    Engine::Log::Subscription subscription;
};

}  // namespace Testing
