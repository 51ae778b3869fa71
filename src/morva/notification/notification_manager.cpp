/*
 * Shows messages as a stack of boxes that expire by themselves. The static calls build a window,
 * measured and broken into lines, and hand it to the shared manager, which is created on first
 * use. Update ages the windows and drops the expired ones, while the scaler calls back to draw the
 * rest, placing them from the top down.
 */
#include "morva/notification/notification_manager.h"

#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/scene/time.h"

namespace Morva::Notification {

using namespace Engine;

namespace {

constexpr Vec2i ReferenceResolution{350, 700};
constexpr int LineLength = 30;  // 16-bit units
constexpr float CharacterWidth = 10;
constexpr float LineHeight = 20;
constexpr float PictureSide = 20;

/// How many 16-bit units the character has that starts with this byte of UTF-8; 0 when none starts there.
int UnitsAt(char byte) { return (byte & 0xc0) == 0x80 ? 0 : (byte & 0xf8) == 0xf0 ? 2 : 1; }

/// A break stands at every multiple of the line length below `length`, counted with the breaks before it.
std::string BreakLines(std::string_view message, int length) {
    std::string broken;
    int position = 0;
    int nextBreak = LineLength;
    for (const char byte : message) {
        // A break goes only before the first byte of a character, so none is split. The break
        // itself takes up one position: 65 units become lines of 30, 29 and 6.
        if (UnitsAt(byte) > 0 && position >= nextBreak && nextBreak < length) {
            broken += '\n';
            ++position;
            nextBreak += LineLength;
        }
        broken += byte;
        position += UnitsAt(byte);
    }
    return broken;
}

NotificationWindow MakeWindow(std::string_view message, float time) {
    int length = 0;
    for (const char byte : message) length += UnitsAt(byte);
    // Rounds up: 30 units give one line, 31 give two, and an empty message gives none.
    const int lines = (length + LineLength - 1) / LineLength;

    NotificationWindow window;
    window.message = BreakLines(message, length);
    // A single line is as wide as its text, so 12 units give 120; several lines take the full 300.
    window.rect.width = CharacterWidth * static_cast<float>(lines == 1 ? length : LineLength);
    window.rect.height = LineHeight * static_cast<float>(lines);
    window.lifeTimer = Core::Timer(time);
    return window;
}

}  // namespace

NotificationManager& NotificationManager::Instance() {
    if (!instance) {
        instance = GameObject::Create("NotificationManager").AddComponent<NotificationManager>();
        DontDestroyOnLoad(instance->GetGameObject());
    }
    return *instance;
}

void NotificationManager::AddNotification(std::string_view message, float time) {
    Instance().Add(MakeWindow(message, time));
}

void NotificationManager::AddNotificationWithTexture(Ref<Sprite> texture, std::string_view message, float time) {
    NotificationWindow window = MakeWindow(message, time);
    // An empty message would measure 300 by 0. No width puts the picture at the screen's edge, and
    // one line of height keeps the next toast below it.
    if (message.empty()) window.rect = {0, 0, 0, LineHeight};
    window.texture = texture;
    window.textureRect = {0, 0, PictureSide, PictureSide};
    Instance().Add(std::move(window));
}

void NotificationManager::Add(NotificationWindow window) {
    // The front of the list is drawn first, so a new toast takes the top and pushes the others
    // down.
    notificationWindows.insert(notificationWindows.begin(), std::move(window));
}

void NotificationManager::Awake() {
    Log::Info("[NotificationManager] Initialized");
    scaler = Core::IMGUIScaler::Create(
        "Notification", ReferenceResolution.x, ReferenceResolution.y,
        [self = Ref<NotificationManager>(this)](int, int) { return !self || self->DrawGUI(); });
    // The drawing hangs on the scaler, so its object has to survive scene changes too.
    DontDestroyOnLoad(scaler->GetGameObject());
}

void NotificationManager::Update() {
    for (NotificationWindow& window : notificationWindows) window.lifeTimer.Update(Time::DeltaTime());
    std::erase_if(notificationWindows, [](const NotificationWindow& window) { return window.lifeTimer.Done(); });
}

bool NotificationManager::DrawGUI() {
    // Pixels become virtual units: 1400 pixels at a scale of 2 are 700, and a toast 120 wide then
    // starts at 580.
    const float screenWidth = static_cast<float>(Screen::Width()) / scaler->scale;
    float y = 0;
    for (NotificationWindow& window : notificationWindows) {
        window.rect.x = screenWidth - window.rect.width;
        window.rect.y = y;
        if (!window.message.empty()) Gui::Box(window.rect, window.message);
        if (window.texture) {
            // The picture stands to the left of the box, outside its width.
            window.textureRect = {window.rect.x - PictureSide, y, PictureSide, PictureSide};
            Gui::Image(window.textureRect, *window.texture);
        }
        // A toast of one line moves the next one down by 21: its height of 20 and the gap.
        y += window.rect.height + NotificationTabHeight;
    }
    return false;
}

}  // namespace Morva::Notification
