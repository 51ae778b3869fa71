// The program: reads the flags, runs the game, and turns how that went into an exit status.
#include <atomic>

#include "app/command_line.h"
#include "app/game_lists.h"
#include "devtools/replay/replay_player.h"
#include "devtools/replay/replay_player_mono.h"
#include "engine/base/log.h"
#include "engine/platform/quit_signals.h"

namespace Cordon {
namespace {

ExitStatus Fail(ExitStatus status, const std::exception& error) {
    fmt::print(stderr, "cordon: {}\n", error.what());
    return status;
}

ExitStatus Play(const CommandLine& line) {
    // The replay is handed over before the application exists, so that the request is in place
    // when ReplayPlayer::Init runs as a start-up hook.
    if (!line.replay.empty()) {
        DefaultNamespace::ReplayPlayer::Play(line.replay, line.showTouches);
        Morva::Replay::ReplayPlayerMono::QuitWhenFinished = line.options.headless;
    }
    Engine::Application application(line.options);
    application.Run(line.frames);
    ExitStatus status = Success;
    // A failed screenshot is caught here and not in Main, so that Quit still runs and the failure
    // survives as the status. The system_error handler must stay first, since that type is also a
    // std::exception.
    try {
        if (!line.screenshotFile.empty()) application.SaveScreenshot(line.screenshotFile);
    } catch (const std::system_error& error) {
        status = Fail(BadUsage, error);
    } catch (const std::exception& error) {
        status = Fail(CannotRun, error);
    }
    application.Quit();
    return status;
}

ExitStatus Main(CommandLine line) {
    const Engine::QuitSignals signals;
    std::atomic<bool> exceptionLogged = false;
    const Engine::Log::Subscription watch([&](Engine::LogType type, std::string_view, std::string_view) {
        if (type == Engine::LogType::Exception) exceptionLogged = true;
    });

    try {
        line.options.types = LoadableTypes();
        line.options.hooks = StartupHooks();
        const ExitStatus status = Play(line);
        // Exceptions that were only logged never reach the handlers below, so a headless run that
        // otherwise succeeded fails because of them. Play has destroyed the application by now, so
        // those logged during its shutdown count too.
        return status == Success && line.options.headless && exceptionLogged ? CannotRun : status;
    } catch (const Engine::UnknownSceneError& error) {
        return Fail(BadUsage, error);
    } catch (const std::exception& error) {
        return Fail(CannotRun, error);
    }
}

}  // namespace
}  // namespace Cordon

int main(int argc, char** argv) {
    auto parsed = Cordon::ParseCommandLine(argc, argv);
    // The parser may already have settled the outcome, in which case no game is started.
    if (const auto* status = std::get_if<Cordon::ExitStatus>(&parsed)) return *status;
    return Cordon::Main(std::get<Cordon::CommandLine>(std::move(parsed)));
}
