/*
 * Runs an application on content in a temporary folder, one frame at a time. A boot ends the
 * former application before it builds the next from the current options.
 */
#include "support/test_app.h"

namespace Testing {

Engine::GameObject& Find(std::string_view path) {
    const Engine::Ref<Engine::GameObject> found = Engine::FindObject(path);
    if (!found) throw std::runtime_error(fmt::format("There is no object \"{}\"", path));
    return *found;
}

TestApp::TestApp(Engine::TypeList types) {
    options.details.dataFolder = folder.Path() / "data";
    options.headless = true;
    options.seed = 1;
    options.extraContentFolders = {folder.Path() / "content"};
    options.types = std::move(types);
}

TestApp::~TestApp() {
    // Ended before the check, so that problems logged during its destruction count too.
    app.reset();
    EXPECT_THAT(log.Problems(), testing::IsEmpty()) << "left in the log";
}

void TestApp::Write(std::string_view path, std::string_view text) const {
    folder.Write(std::filesystem::path("content") / path, text);
}

void TestApp::Boot(std::string_view objects) {
    // Doubled braces are literal ones: "[]" gives {"objects": []}.
    Write("scenes/Test.json", fmt::format("{{\"objects\": {}}}", objects));
    BootScene("Test");
}

void TestApp::BootScene(std::string_view scene) {
    Shutdown();
    options.firstScene = scene;
    app.emplace(options);
}

void TestApp::Shutdown() {
    if (app) app->Quit();
    app.reset();
}

void TestApp::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) App().RunFrame();
}

bool TestApp::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) Step();
    // Asked again so that the last allowed frame counts. The condition can thus be called twice in
    // the same state and should not change anything.
    return done();
}

}  // namespace Testing
