/*
 * Builds the engine's services in order of dependence and drives them one frame at a time.
 * Construction seeds the random generator, runs the start-up hooks and loads the first scene; Run
 * then repeats RunFrame, which takes in window events, runs the objects' callbacks in between
 * physics, navigation and animation, and ends in Present. With a window, time comes from the
 * pacer; without one, the clock moves by a fixed step and graphics are made only when a screenshot
 * asks for them. Quit delivers its callbacks but unloads nothing, which is left to the destructor.
 */
#include "engine/runtime/application.h"

#include <random>

#include "engine/animation/animation_world.h"
#include "engine/audio/audio_system.h"
#include "engine/base/files.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/gui/gui_renderer.h"
#include "engine/gui/gui_system.h"
#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/scene/content.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_scene.h"

namespace Engine {
namespace {

constexpr int MinimisedFrameRate = 30;

// The folders passed in stay in front, because the content search takes the first match. A program
// in /usr/bin with no "content" folder beside it gets /usr/share/cordon as its root.
std::vector<std::string> ContentFolders(std::vector<std::string> folders) {
    const std::filesystem::path beside = Files::ExecutableFolder();
    const std::filesystem::path installed = beside.parent_path() / "share" / "cordon";
    const std::filesystem::path root = std::filesystem::exists(beside / "content") ? beside : installed;
    folders.push_back(root / "content");
    folders.push_back(root / "generated");
    return folders;
}

// Called while Services is being built, ahead of the window member, so an unknown name throws
// before a window opens.
const std::string& RequireScene(const std::string& scene) {
    if (!SceneManager::HasScene(scene)) throw UnknownSceneError(fmt::format("There is no scene \"{}\"", scene));
    return scene;
}

std::unique_ptr<Window> OpenWindow(const ApplicationOptions& options) {
    if (options.headless) return nullptr;
    return std::make_unique<Window>(WindowOptions{options.details.productName, options.size, options.resizable});
}

void RunPhase(const StartupHooks::Phase& phase) {
    for (const auto& hook : phase) Log::Guarded(hook, "in a start-up hook");
}

}  // namespace

/// Made from top to bottom, and freed from bottom to top.
struct Application::Services {
    explicit Services(const ApplicationOptions& options)
        : platform(options.details),
          display(options.size),
          content(ContentFolders(options.extraContentFolders), JoinTypes({EngineTypes(), options.types})),
          scenes(RequireScene(options.firstScene)),
          window(OpenWindow(options)),
          audio(options.audioOutput.value_or(options.headless ? AudioOutput::None : AudioOutput::Speakers)) {
        if (window) StartDrawing();
    }

    // Runs before any member is freed, so the disable and destroy steps still find every service.
    // It also covers an Application constructor that throws midway, in which case ~Application
    // does not run.
    ~Services() { scenes.UnloadEverything(); }

    /// Makes all that needs an OpenGL context: with the window, or for the first screenshot of a headless run.
    void StartDrawing() {
        // Graphics and both UI renderers need a current context, so the offscreen one has to come
        // first when there is no window.
        if (!window && !offscreen) offscreen.emplace();
        graphics.emplace();
        uiRenderer.emplace();
        guiRenderer.emplace();
    }

    // First, since everything below may write files.
    Files::OversizedWritesFail oversizedWritesFail;
    PlatformServices platform;
    Display display;
    InputQueue input;
    Clock clock;
    FramePacer pacer;
    MainThread mainThread;
    // Assets outlive the graphics context and the sound device, so whatever they have there is owned by those modules.
    Content content;
    SceneManager scenes;
    PhysicsWorld physics;
    // Declared ahead of the graphics and the UI renderers, so that the context they draw with is
    // freed after them.
    std::unique_ptr<Window> window;
    std::optional<OffscreenContext> offscreen;
    RenderScene renderScene;
    std::optional<Graphics> graphics;
    UiScene uiScene;
    EventSystem eventSystem;
    std::optional<UiRenderer> uiRenderer;
    GuiSystem gui;
    std::optional<GuiRenderer> guiRenderer;
    AudioSystem audio;
    NavigationWorld navigation;
    AnimationWorld animation;

    // Last, so that the objects are gone before the services that their components use.
    Scheduler scheduler;
    Hierarchy hierarchy;
};

Application::Application(const ApplicationOptions& options)
    : services(std::make_unique<Services>(options)), shutdownHooks(options.hooks.shutdown) {
    // Seeded before the hooks and the first scene, so that what they draw from it repeats under a
    // fixed seed.
    Random() = RandomGenerator(options.seed ? *options.seed : std::random_device()());
    RunPhase(options.hooks.reset);
    RunPhase(options.hooks.afterCodeLoaded);
    RunPhase(options.hooks.beforeFirstScene);
    services->scenes.LoadFirstScene();
    RunPhase(options.hooks.afterFirstScene);
}

Application::~Application() {
    // The hooks run after the last object is gone but while the services still exist, since those
    // are freed only after this body.
    services->scenes.UnloadEverything();
    RunPhase(shutdownHooks);
}

void Application::RunFrame() {
    Services& engine = *services;
    engine.clock.BeginFrame(engine.window ? engine.pacer.BeginFrame() : Clock::FixedStep);
    ReadInput();
    engine.mainThread.RunPosted();
    engine.scheduler.Run(Callback::Start);
    while (engine.clock.BeginFixedStep()) StepPhysics();
    engine.scheduler.RunUpdates([&engine] { engine.eventSystem.Update(); });
    engine.scheduler.StepRoutines();
    engine.navigation.Update();
    engine.animation.Update();
    engine.scheduler.Run(Callback::LateUpdate);
    // After the late updates, so that a trail records the position where its object ended up in
    // this frame.
    engine.renderScene.AdvanceEffects(Time::DeltaTime());
    engine.scenes.EndFrame();
    // Fitted a second time in the frame, because callbacks and EndFrame may have changed the UI
    // since ReadInput.
    engine.uiScene.FitCanvases();
    engine.audio.Update();
    Present();
}

void Application::ReadInput() {
    if (services->window) {
        services->window->PumpEvents();
        SetFocus(services->window->HasFocus());
    }
    services->input.BeginFrame();
    services->uiScene.FitCanvases();
}

void Application::StepPhysics() {
    services->scheduler.Run(Callback::FixedUpdate);
    services->physics.Step();
}

void Application::Present() {
    // Emptied each frame before the callbacks fill it, or the gizmos of earlier frames would pile
    // up.
    services->renderScene.gizmos = {};
    if (App::IsEditor()) services->scheduler.Run(Callback::Gizmos);
    // Stands before the early return, so a headless or minimised run goes through the GUI pass too
    // and only skips the drawing.
    services->gui.RunPass();
    if (!services->window || services->window->IsMinimised()) return;
    DrawFrame();
    if (services->window->IsGone()) return;
    services->graphics->CopyToWindow(services->window->DrawableSize());
    services->window->Swap();
}

/// Back to front. Nothing here may change the game: a headless run does not come by.
void Application::DrawFrame() {
    services->graphics->DrawScene();
    services->uiRenderer->Draw();
    services->guiRenderer->Draw(services->gui.Canvas());
}

Picture Application::TakeScreenshot() {
    if (!services->graphics) services->StartDrawing();
    DrawFrame();
    return services->graphics->ReadFrame();
}

void Application::SaveScreenshot(const std::filesystem::path& file) {
    Files::ReplaceRegularFile(file, TakeScreenshot().EncodePng());
}

void Application::Run(std::optional<int64_t> frames) {
    // Comparing a number with an empty optional gives unequal, so without `frames` the loop ends
    // only on a quit. A value of 0 runs no frame.
    for (int64_t frame = 0; frame != frames && !ShouldQuit(); ++frame) {
        RunFrame();
        // Headless frames are not paced, as their clock does not follow real time.
        if (!services->window) continue;
        services->pacer.WaitForNextFrame(services->window->IsMinimised() ? MinimisedFrameRate
                                                                         : Time::TargetFrameRate());
    }
}

bool Application::ShouldQuit() const {
    return App::QuitRequested() || (services->window && services->window->CloseRequested());
}

void Application::SetFocus(bool focused) {
    // The new state is stored before the callbacks run. As hasFocus starts out true, a window that
    // has focus in the first frame delivers nothing.
    if (std::exchange(hasFocus, focused) != focused) services->scheduler.Run(Callback::Focus, focused);
}

void Application::Quit() {
    SetFocus(false);
    services->scheduler.Run(Callback::Quit);
}

}  // namespace Engine
