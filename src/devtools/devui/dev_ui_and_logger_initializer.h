// The console's start-up hooks, which also start the log file.
#pragma once

namespace Morva::DevelopmentUI::DevUIAndLoggerInitializer {

/// First phase: clears the console's statics, opens the log file, and logs in again a console that was logged in.
void InitOnSubsystem();
/// After the first scene: the touch logger (outside the editor), then the console with its own five tabs.
void InitAfterSceneLoad();
void LogIn();

}  // namespace Morva::DevelopmentUI::DevUIAndLoggerInitializer
