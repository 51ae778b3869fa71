// The whole game with its console, touched through the same input queue as a real finger.
#pragma once

#include "devtools/devui/dev_ui.h"
#include "engine/base/files.h"
#include "engine/gui/gui_system.h"
#include "engine/input/input_queue.h"
#include "support/fingers.h"
#include "support/game_app.h"

namespace Testing {

/// The console opens for "opensesame" (see gate_test.cpp).
inline Morva::DevelopmentUI::GateSettings TestGate() {
    return {"LAl10xvWdrbc49e6UiUqYL1sU0gtWXKGRWIX1saOS7w=", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
}

class ConsoleApp : public GameApp {
public:
    void BootConsole(std::string_view scene = {}) {
        scene.empty() ? Boot() : BootScene(scene);
        Console().SetGateSettings(TestGate());
        Step();
    }

    /// As a device that was left with the console logged in, shown or not. Takes effect at the next boot.
    void RememberLoggedIn(bool visible) const {
        Engine::Files::Replace(
            DataFolder() / "preferences.json",
            fmt::format(R"({{"com.viviradode.devuiloggedin": 1, "com.viviradode.devuivisible": {}}})",
                        visible ? 1 : 0));
    }

    static Morva::DevelopmentUI::DevUI& Console() { return Morva::DevelopmentUI::DevUI::Instance(); }

    /// Where the console's hidden button lies, whatever the screen's size.
    void TapCorner(int times = 1) {
        const Engine::Vec2i size = options.size;
        for (int i = 0; i < times; ++i) finger.Tap({10, static_cast<float>(size.y) - 10});
    }

    void Type(std::string_view text) {
        Engine::InputQueue::Current().Text(text);
        Step();
    }

    void LogInByHand() {
        TapCorner(Morva::DevelopmentUI::DevUI::nTapToOpen);
        Type("opensesame");
    }

    /// The texts of the last GUI pass.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& control : Engine::GuiSystem::Current().Controls()) texts.push_back(control.text);
        return texts;
    }

    static bool Shows(std::string_view text) { return std::ranges::count(Shown(), text) > 0; }

    /// The `index`th control of that text; throws when there is none.
    static Engine::Rect RectOf(std::string_view text, int index = 0) {
        for (const auto& control : Engine::GuiSystem::Current().Controls()) {
            if (control.text == text && index-- == 0) return control.rect;
        }
        throw std::runtime_error(fmt::format("\"{}\" is not shown", text));
    }

    /// And one frame more, whose pass shows what the click did.
    void Press(std::string_view text, int index = 0) {
        finger.Tap(RectOf(text, index).Center());
        Step();
    }

    Finger finger{*this};
};

}  // namespace Testing
