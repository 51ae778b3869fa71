// The flags of the program.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/runtime/application.h"

namespace Cordon {

enum ExitStatus { Success = 0, CannotRun = 1, BadUsage = 2 };

struct CommandLine {
    /// Only what the flags decide; the game's types and hooks are not in it.
    Engine::ApplicationOptions options;
    std::optional<int64_t> frames;
    std::string screenshotFile;
    /// The text of a replay file that has been checked; the options already start in its scene, at its size.
    std::string replay;
    bool showTouches = false;
};

/// A status when the program is to end at once: the help, or one line on what is wrong, has been printed. A replay
/// file is read and checked here.
std::variant<CommandLine, ExitStatus> ParseCommandLine(int argc, const char* const* argv);

}  // namespace Cordon
