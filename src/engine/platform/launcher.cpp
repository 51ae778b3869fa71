#include "engine/platform/launcher.h"

#include <cctype>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/platform/gl_surface.h"

namespace Engine {
namespace {

bool IsAlphanumericOr(unsigned char c, std::string_view others) {
    return std::isalnum(c) || others.find(static_cast<char>(c)) != std::string_view::npos;
}

/// The opener would take anything else for a file name, or for one of its options.
bool HasScheme(std::string_view url) {
    const auto end = std::ranges::find_if_not(url, [](char c) { return IsAlphanumericOr(c, "+-."); });
    return end != url.end() && *end == ':' && std::isalpha(static_cast<unsigned char>(url.front()));
}

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        url += IsAlphanumericOr(c, "/-._~") ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

bool Launcher::OpenUrl(const std::string& url) {
    if (HasScheme(url) && Current().opener(url)) return true;
    Log::Warning("Cannot open \"{}\"", url);
    return false;
}

bool Launcher::OpenPath(const std::filesystem::path& path) { return OpenUrl(FileUrl(path)); }

bool Launcher::OpenWithSystem(const std::string& url) {
    if (IsOnRealDisplay()) return SDL_OpenURL(url.c_str()) == 0;
    Log::Info("Not opened, since there is no window: {}", url);
    return true;
}

}  // namespace Engine
