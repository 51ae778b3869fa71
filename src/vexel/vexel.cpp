/*
 * Hands the support mail and the policy page to the platform as URLs, with the address and the
 * link taken from the settings.
 */
#include "vexel/vexel.h"

#include <fmt/core.h>

#include "engine/platform/app_info.h"
#include "engine/platform/launcher.h"
#include "engine/reflect/serializer.h"
#include "vexel/settings.h"

namespace Morva::VexelSDK::Vexel {

using namespace Engine;

void SendSupportEmail(std::string_view body) {
    // UserData() is the accessor function here, which hides the type's name, so the mail carries
    // the live record and not a blank one.
    const std::string text = fmt::format("\r\nPlatform: {}\r\nUserData: {}\r\nExtra Information: {}",
                                         ToString(App::Platform()), ToJson(UserData()), body);
    // Encoded, or a text could add recipients or cut the body short.
    Launcher::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::Instance()->supportEmail,
                                  PercentEncoded(App::ProductName()), PercentEncoded(text)));
}

void ShowPolicy() { Launcher::OpenUrl(Settings::Instance()->policyLink); }

}  // namespace Morva::VexelSDK::Vexel
