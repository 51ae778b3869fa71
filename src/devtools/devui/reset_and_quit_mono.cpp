/*
 * Puts a component on an object that survives scene loads; its callbacks then repeat the wipe and
 * the request to quit until the application ends.
 */
#include "devtools/devui/reset_and_quit_mono.h"

#include "engine/platform/app_info.h"
#include "engine/platform/preferences.h"
#include "morva/save/save_utils.h"

namespace Morva::DevelopmentUI {

void ResetAndQuitMono::ResetAndQuit() {
    Engine::GameObject& object = Engine::GameObject::Create("");
    Engine::DontDestroyOnLoad(object);
    object.AddComponent<ResetAndQuitMono>();
}

void ResetAndQuitMono::Reset() {
    Engine::Preferences::DeleteAll();
    Save::SaveUtils::ResetAllData();
    Engine::App::Quit();
}

}  // namespace Morva::DevelopmentUI
