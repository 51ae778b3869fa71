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
    // For an empty text the first test fails, so front() is not reached.
    return end != url.end() && *end == ':' && std::isalpha(static_cast<unsigned char>(url.front()));
}

}  // namespace

std::string PercentEncoded(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The byte is unsigned because std::isalnum is undefined for negative values. With "/"
        // kept, "/a b" becomes "/a%20b".
        const bool isKept = IsAlphanumericOr(c, "-._~") || IsAlphanumericOr(c, keep);
        encoded += isKept ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

bool Launcher::OpenUrl(const std::string& url) {
    if (HasScheme(url) && Current().opener(url)) return true;
    Log::Warning("Cannot open \"{}\"", url);
    return false;
}

bool Launcher::OpenPath(const std::filesystem::path& path) {
    return OpenUrl("file://" + PercentEncoded(std::filesystem::absolute(path).string(), "/"));
}

bool Launcher::OpenWithSystem(const std::string& url) {
    if (IsOnRealDisplay()) return SDL_OpenURL(url.c_str()) == 0;
    Log::Info("Not opened, since there is no window: {}", url);
    return true;
}

}  // namespace Engine
