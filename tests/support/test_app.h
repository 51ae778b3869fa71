// A headless application on content that the test writes itself.
#pragma once

#include <gmock/gmock.h>

#include "engine/runtime/application.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Testing {

/// The first object of that name or path; throws when there is none.
Engine::GameObject& Find(std::string_view path);

template <class T>
T& Find(std::string_view path) {
    return *Find(path).GetComponent<T>();
}

/// The test fails if an error or an exception is left in the log at its end: a test that expects one checks for it,
/// and clears the log.
class TestApp {
public:
    /// `types` are the test's own components and assets, and those of layers above the engine.
    explicit TestApp(Engine::TypeList types = {});
    ~TestApp();

    /// A content file, with its extension. It hides a file of the game that has the same path.
    void Write(std::string_view path, std::string_view text) const;
    /// Starts in a scene of these objects, given as a JSON array. A running application is shut down first; the data
    /// folder stays.
    void Boot(std::string_view objects = "[]");
    /// Starts in a scene of the game, or one that the test wrote.
    void BootScene(std::string_view scene);
    /// Delivers the quit, as closing the window does.
    void Shutdown();

    void Step(int frames = 1);
    /// False when `maxFrames` ran out first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    Engine::Application& App() { return app.value(); }
    const std::filesystem::path& DataFolder() const { return options.details.dataFolder; }

    /// Takes effect at the next boot.
    Engine::ApplicationOptions options;
    LogCapture log;

private:
    TempFolder folder;
    std::optional<Engine::Application> app;
};

}  // namespace Testing
