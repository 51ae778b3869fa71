// The log file: everything the engine logs, from any thread, kept in the data folder so that a tester can send it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/log.h"

namespace Morva::DevelopmentUI::Logger {

/// Entries that arrive while the file is being cut.
struct TruncationLimits {
    uintmax_t threshold = uintmax_t{64} << 20;  // bytes; a file this long or longer is cut at start-up
    uintmax_t kept = uintmax_t{32} << 20;       // bytes at its end that are kept
};

/// First start-up phase: opens the file, cuts it back unless the console is logged in on a device, and starts copying
/// the log into it. A second call leaves one copy running.
void Init();
/// Shutdown: stops the copying, so that nothing of this application writes into its data folder later, and lets the
/// next application number its entries from 0.
void End();

/// "<data folder>/VivirAdode/Logs/log.txt"; empty before Init.
const std::filesystem::path& LogFilePath();
const std::filesystem::path& LogFolderPath();

/// "[{type} {dd/MM-HH:mm:ss} {counter}]: {message}\n{trace}", the trace ending in a line break when there is one.
std::string FormatEntry(Engine::LogType type, std::string_view localTime, int64_t counter, std::string_view message,
                        std::string_view trace);

/// Appends one entry, numbered from 0 in each application. A failure reaches standard error once, and never the log.
void OnLogMessageReceived(std::string_view message, std::string_view trace, Engine::LogType type);

/// Keeps the end of a file that has reached the threshold. The file is replaced whole, or not at all.
void TruncateLogFile(const std::filesystem::path& file, TruncationLimits limits = {});

/// The whole file, or "Log file not found".
std::string ReadFullLog();

}  // namespace Morva::DevelopmentUI::Logger
