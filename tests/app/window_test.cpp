// The real program in a real window, driven as a person would: keys, a mouse, a resize and the close button.
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "close_request.h"
#include "engine/base/files.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace Cordon {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A display of its own, on the first free number from one that the process id picks: tests that run at the same time
/// would otherwise both find the same number free and start their servers on it.
class VirtualDisplay {
public:
    VirtualDisplay() : number(90 + static_cast<int>(getpid() % 400) * 2) {
        while (fs::exists(SocketOf(number)) || fs::exists(fmt::format("/tmp/.X{}-lock", number))) ++number;
        server.emplace("/usr/bin/Xvfb", Testing::ProcessOptions{
                                            .arguments = {Name(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"}});
        for (int i = 0; i < 500 && !fs::exists(SocketOf(number)); ++i) std::this_thread::sleep_for(10ms);
    }

    std::string Name() const { return fmt::format(":{}", number); }

private:
    static fs::path SocketOf(int number) { return fmt::format("/tmp/.X11-unix/X{}", number); }

    int number;
    std::optional<Testing::Process> server;
};

class Desktop {
public:
    explicit Desktop(const VirtualDisplay& display) : display(display) {}

    /// Runs xdotool with these words; returns what it printed.
    std::string Do(std::vector<std::string> words) const {
        std::string output;
        const int status =
            Testing::Run("/usr/bin/xdotool",
                         {.arguments = std::move(words), .environment = {{"DISPLAY", display.Name()}}}, output, 20s);
        if (status != 0) throw std::runtime_error("xdotool failed: " + output);
        return output;
    }

    void AskToClose(const std::string& window) const {
        ASSERT_TRUE(Cordon::AskToClose(display.Name(), std::stoul(window)));
    }

private:
    const VirtualDisplay& display;
};

bool WaitFor(const fs::path& log, std::string_view text, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (fs::exists(log) && Engine::Files::ReadAll(log).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

std::string NewestSave(const fs::path& folder) {
    fs::path newest;
    for (const auto& entry : fs::directory_iterator(folder))
        if (newest.empty() || entry.last_write_time() > fs::last_write_time(newest)) newest = entry.path();
    return newest.empty() ? "" : Engine::Files::ReadAll(newest);
}

/// A point of the layout, which keeps 720 units on the short side and centres what it does not anchor.
struct Screen {
    int width, height;

    float Scale() const { return std::min(width, height) / 720.0f; }
    std::vector<std::string> FromCentre(float x, float y) const {
        return {std::to_string(int(width / 2.0f + x * Scale())), std::to_string(int(height / 2.0f - y * Scale()))};
    }
    std::vector<std::string> FromTopRight(float x, float y) const {
        return {std::to_string(int(width - x * Scale())), std::to_string(int(y * Scale()))};
    }
};

TEST(Window, PlaysWithKeysAndMouseAndKeepsTheSoundSwitchThroughAClose) {
    const VirtualDisplay display;
    const Desktop desktop(display);
    const Testing::TempFolder data;
    const fs::path log = data.Path() / "output.txt";
    Testing::Process game(Testing::GameProgram(), {.arguments = {"--data-dir", data.Path().string()},
                                                   .environment = {{"DISPLAY", display.Name()}},
                                                   .outputFile = log});
    ASSERT_TRUE(WaitFor(log, "Level Started", 60s)) << Engine::Files::ReadAll(log);

    const std::string found = desktop.Do({"search", "--sync", "--name", "^Cordon"});
    const std::string window = found.substr(0, found.find('\n'));
    const auto on = [&](std::vector<std::string> words) {
        words.insert(words.begin() + 1, {"--window", window});
        desktop.Do(words);
    };
    desktop.Do({"windowfocus", "--sync", window});

    // Run ahead and to the side, then look round with the left button held on the right half.
    on({"keydown", "w"});
    std::this_thread::sleep_for(1s);
    on({"keydown", "d"});
    std::this_thread::sleep_for(500ms);
    on({"keyup", "d"});
    on({"keyup", "w"});
    on({"mousemove", "1000", "360"});
    desktop.Do({"mousedown", "1"});
    for (int step = 0; step < 10; ++step) {
        desktop.Do({"mousemove_relative", "--", "12", "2"});
        std::this_thread::sleep_for(30ms);
    }
    desktop.Do({"mouseup", "1"});

    const Screen screen{1024, 768};
    desktop.Do({"windowsize", "--sync", window, std::to_string(screen.width), std::to_string(screen.height)});
    std::this_thread::sleep_for(500ms);

    const auto click = [&](std::vector<std::string> point) {
        on({"mousemove", point[0], point[1]});
        desktop.Do({"click", "1"});
        std::this_thread::sleep_for(800ms);
    };
    click(screen.FromTopRight(58, 48));  // the settings button
    click(screen.FromCentre(160, 66));   // the sound switch, in the popup
    ASSERT_TRUE(game.Running()) << Engine::Files::ReadAll(log);

    desktop.AskToClose(window);
    EXPECT_EQ(game.Wait(30s), 0) << Engine::Files::ReadAll(log);
    EXPECT_THAT(NewestSave(data.Path() / "VivirAdode/player_data"), testing::HasSubstr(R"("soundOn":false)"));
}

TEST(Window, TakenAwayWithoutAWindowManagerEndsAsAnyClose) {
    const VirtualDisplay display;
    const Desktop desktop(display);
    const Testing::TempFolder data;
    const fs::path log = data.Path() / "output.txt";
    Testing::Process game(Testing::GameProgram(), {.arguments = {"--editor", "--data-dir", data.Path().string()},
                                                   .environment = {{"DISPLAY", display.Name()}},
                                                   .outputFile = log});
    ASSERT_TRUE(WaitFor(log, "Level Started", 60s)) << Engine::Files::ReadAll(log);
    const std::string found = desktop.Do({"search", "--sync", "--name", "^Cordon"});

    // With no window manager to ask, this destroys the window at once.
    desktop.Do({"windowclose", found.substr(0, found.find('\n'))});
    EXPECT_EQ(game.Wait(30s), 0) << Engine::Files::ReadAll(log);
    const fs::path replays = data.Path() / "Library/Morva/Replays";
    EXPECT_EQ(fs::exists(replays) ? std::distance(fs::directory_iterator(replays), {}) : 0, 1);
    EXPECT_THAT(NewestSave(data.Path() / "VivirAdode/player_data"), testing::HasSubstr(R"("soundOn": true)"));
}

}  // namespace
}  // namespace Cordon
