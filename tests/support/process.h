// Runs another program, such as the game itself, and waits for it as a user's shell would.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

struct ProcessOptions {
    std::vector<std::string> arguments;
    /// Set (or, with an empty value, removed) in the child's environment only.
    std::vector<std::pair<std::string, std::string>> environment;
    std::filesystem::path workingFolder;
    /// Standard output and error both go here; empty throws them away.
    std::filesystem::path outputFile;
};

class Process {
public:
    Process(const std::filesystem::path& program, ProcessOptions options);
    Process(const Process&) = delete;
    /// Kills the child if it still runs.
    ~Process();

    /// The exit status, or empty when the child has not ended within the time. A signal counts as 128 + its number.
    std::optional<int> Wait(std::chrono::milliseconds patience);
    bool Running();
    void Signal(int signal) const;

private:
    int pid = -1;
    std::optional<int> status;
};

/// The game's program, built beside the tests.
std::filesystem::path GameProgram();

/// Runs to the end and returns the exit status; what the program wrote is in `output`.
int Run(const std::filesystem::path& program, ProcessOptions options, std::string& output,
        std::chrono::milliseconds patience = std::chrono::minutes(2));

}  // namespace Testing
