// Turns SIGINT and SIGTERM into an orderly quit, with or without a window.
#pragma once

namespace Engine {

/// While one lives, the two signals do not end the process: App::QuitRequested reports them.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals();

    static bool Received();

private:
    using Handler = void (*)(int);
    Handler formerInterrupt;
    Handler formerTerminate;
};

}  // namespace Engine
