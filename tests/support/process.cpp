/*
 * Starts a child program with posix_spawn and follows it by polling. The constructor sets up
 * redirections, arguments and environment; Running reaps the child and stores its status, and Wait
 * and the destructor rely on that. Run adds a temporary folder that catches the output.
 */
#include "support/process.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "support/temp_folder.h"

extern char** environ;

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Copies the parent's variables except those the options name, so that the child doesn't get an
// old and a new value for one name.
std::vector<std::string> ChildEnvironment(const ProcessOptions& options) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const auto& [changed, value] : options.environment) replaced |= changed == name;
        if (!replaced) variables.push_back(variable);
    }
    // The parent's entry was left out above, so adding nothing for an empty value is what removes
    // the variable.
    for (const auto& [name, value] : options.environment)
        if (!value.empty()) variables.push_back(name + "=" + value);
    return variables;
}

// The result points into the texts, which must stay alive and unchanged while it is used. The null
// marks the end for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// An exit code of 3 stays 3; death by SIGKILL, signal 9, gives 137.
int StatusOf(int waited) { return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited); }

}  // namespace

Process::Process(const fs::path& program, ProcessOptions options) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = options.outputFile.empty() ? "/dev/null" : options.outputFile.string();
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Must come after standard output is opened: the actions run in order, and this one copies
    // what that descriptor is by then.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (!options.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder.c_str());

    std::vector<std::string> arguments = {program.string()};
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    std::vector<std::string> environment = ChildEnvironment(options);
    // The temporary pointer arrays live until the end of this full expression, which is as long as
    // the call needs them.
    const int failure =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("Cannot start " + program.string());
}

Process::~Process() {
    if (!Running()) return;
    Signal(SIGKILL);
    // Waiting after the kill reaps the child, which would otherwise stay behind as a zombie.
    Wait(std::chrono::seconds(10));
}

std::optional<int> Process::Wait(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Running is asked before the clock, so even a patience of zero checks the child once.
    while (Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return status;
}

bool Process::Running() {
    if (status) return false;
    int waited = 0;
    // With WNOHANG, waitpid returns 0 while the child runs. Once it returns the pid the child is
    // reaped and can't be waited for again, so the status is kept.
    if (waitpid(pid, &waited, WNOHANG) == pid) status = StatusOf(waited);
    return !status;
}

void Process::Signal(int signal) const { kill(pid, signal); }

fs::path GameProgram() { return Engine::Files::ExecutableFolder() / "cordon"; }

int Run(const fs::path& program, ProcessOptions options, std::string& output, std::chrono::milliseconds patience) {
    // Declared before the process, so that on leaving, even by an exception, the child is ended
    // before its output folder is removed.
    const TempFolder folder;
    options.outputFile = folder.Path() / "output.txt";
    Process process(program, std::move(options));
    const std::optional<int> status = process.Wait(patience);
    output = fs::exists(folder.Path() / "output.txt") ? Engine::Files::ReadAll(folder.Path() / "output.txt") : "";
    if (!status) throw std::runtime_error(program.string() + " did not end in time:\n" + output);
    return *status;
}

}  // namespace Testing
