/*
 * Stores a copy of each log message as it arrives and answers questions about them later. The
 * queries share MessagesWhere, which copies the matches out under the same mutex that guards the
 * writing, so messages may come from other threads meanwhile.
 */
#include "support/log_capture.h"

namespace Testing {

using Engine::LogType;

// The subscription is the last member: the mutex and the lines exist before the first message can
// arrive, and outlive the subscription.
LogCapture::LogCapture()
    : subscription([this](LogType type, std::string_view message, std::string_view) {
          const std::scoped_lock lock(mutex);
          lines.push_back({type, std::string(message)});
      }) {}

template <class Predicate>
std::vector<std::string> LogCapture::MessagesWhere(Predicate matches) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> messages;
    for (const Line& line : lines) {
        if (matches(line)) messages.push_back(line.message);
    }
    return messages;
}

std::vector<std::string> LogCapture::Messages() const {
    return MessagesWhere([](const Line&) { return true; });
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    return MessagesWhere([type](const Line& line) { return line.type == type; });
}

std::vector<std::string> LogCapture::Problems() const {
    return MessagesWhere([](const Line& line) { return line.type != LogType::Log && line.type != LogType::Warning; });
}

int LogCapture::Count(std::string_view text) const {
    const auto contains = [text](const Line& line) { return line.message.find(text) != std::string::npos; };
    // Counts messages, not occurrences: "a a" counts once for "a".
    return static_cast<int>(MessagesWhere(contains).size());
}

void LogCapture::Clear() {
    const std::scoped_lock lock(mutex);
    lines.clear();
}

}  // namespace Testing
