// The services of the platform that every run has, with or without a window.
#pragma once

#include <utility>

#include "engine/platform/android_bridge.h"
#include "engine/platform/app_info.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/ios_bridge.h"
#include "engine/platform/launcher.h"
#include "engine/platform/preferences.h"

namespace Engine {

struct PlatformServices {
    explicit PlatformServices(AppDetails details) : info(std::move(details)), preferences(info.details.dataFolder) {}

    AppInfo info;
    PreferenceStore preferences;
    Clipboard clipboard;
    Launcher launcher;
    Android android;
    IOS ios;
};

}  // namespace Engine
