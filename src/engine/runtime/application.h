// Owns the engine's services, and runs the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/platform/app_info.h"
#include "engine/reflect/type_info.h"
#include "engine/render/picture.h"

namespace Engine {

enum class AudioOutput;

/// Called in this order of phases. An exception from a hook is logged, and start-up (or shutdown) goes on.
struct StartupHooks {
    using Phase = std::vector<std::function<void()>>;

    /// Clears statics, so that one process can run one application after another.
    Phase reset;
    Phase afterCodeLoaded;
    /// The first scene is the active one, and still empty.
    Phase beforeFirstScene;
    Phase afterFirstScene;
    /// When the application ends, after its last object is gone: ends what the others left running.
    Phase shutdown;
};

struct ApplicationOptions {
    AppDetails details;
    Vec2i size{1280, 720};
    bool resizable = true;
    /// No window and no sound; frames of 1/60 s as fast as they compute.
    bool headless = false;
    /// Without one, the speakers, or none when headless.
    std::optional<AudioOutput> audioOutput;
    std::string firstScene;
    /// Without one, every run is different.
    std::optional<uint32_t> seed;
    /// Searched before the content that lies beside the program.
    std::vector<std::string> extraContentFolders;
    /// Those of the engine are added.
    TypeList types;
    StartupHooks hooks;
};

/// The first scene that was asked for is not one of the build.
class UnknownSceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One at a time.
class Application {
public:
    /// Goes through the start-up phases and loads the first scene. Throws when it cannot.
    explicit Application(const ApplicationOptions& options);
    /// Runs the disable and destroy steps of all objects. It does not deliver the quit.
    ~Application();

    void RunFrame();
    /// Runs frames, paced to the target rate, until a quit is requested or `frames` have run.
    void Run(std::optional<int64_t> frames = {});

    /// Delivers the change, if it is one.
    void SetFocus(bool focused);
    /// Delivers focus loss, then the quit.
    void Quit();

    /// Draws the state that the last frame left. Works headless too.
    Picture TakeScreenshot();
    /// The same as a PNG file.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    struct Services;

    void ReadInput();
    void StepPhysics();
    void Present();
    void DrawFrame();
    bool ShouldQuit() const;

    std::unique_ptr<Services> services;
    StartupHooks::Phase shutdownHooks;
    bool hasFocus = true;
};

}  // namespace Engine
