// Short-lived messages, stacked at the top right of the screen.
#pragma once

#include "engine/base/geometry.h"
#include "engine/ui/sprite.h"
#include "morva/core/imgui_scaler.h"
#include "morva/core/timer.h"

namespace Morva::Notification {

/// One toast. Its rectangles are in virtual units, and are placed at every draw.
struct NotificationWindow {
    std::string message;  // with its line breaks
    Engine::Rect rect;
    Core::Timer lifeTimer;
    Engine::Ref<Engine::Sprite> texture;
    Engine::Rect textureRect;
};

class NotificationManager : public Engine::Behaviour {
public:
    static constexpr float NotificationTabHeight = 1;  // the gap between two toasts

    /// Made on first use. It outlives scene changes.
    static NotificationManager& Instance();

    /// `time` is in scaled seconds.
    static void AddNotification(std::string_view message, float time);
    /// The message may be empty.
    static void AddNotificationWithTexture(Engine::Ref<Engine::Sprite> texture, std::string_view message, float time);

    /// Newest first.
    const std::vector<NotificationWindow>& Windows() const { return notificationWindows; }

    void Awake() override;
    void Update() override;

private:
    void Add(NotificationWindow window);
    bool DrawGUI();

    static inline Engine::Ref<NotificationManager> instance;

    Engine::Ref<Core::IMGUIScaler> scaler;
    std::vector<NotificationWindow> notificationWindows;
};

}  // namespace Morva::Notification
