/*
 * Logs the screen size once and then, in each frame, the touches that have changed phase other
 * than by moving. The size comes first so that a reader of the log can place the touch positions
 * that follow.
 */
#include "devtools/devui/input_logger_mono.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace Morva::DevelopmentUI {

using namespace Engine;

void InputLoggerMono::StartInputLogging() {
    GameObject& object = GameObject::Create("[MorvaInputLogger]");
    DontDestroyOnLoad(object);
    object.AddComponent<InputLoggerMono>();
}

void InputLoggerMono::Awake() {
    Log::Info("[InputLogger] Screen width and height: {}/{}", Screen::Width(), Screen::Height());
}

void InputLoggerMono::Update() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        // These two phases can recur in every frame of a held finger and would flood the log.
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) continue;
        Log::Info("[Input] {} {} {},{}", i, ToString(touch.phase), touch.position.x, touch.position.y);
    }
}

}  // namespace Morva::DevelopmentUI
