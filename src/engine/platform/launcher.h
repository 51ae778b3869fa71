// Hands web pages, mails, files and folders to the user's own programs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/service.h"

namespace Engine {

/// `text` as one part of a URL: every byte but letters, digits, "-._~" and those in `keep` becomes "%XX".
std::string PercentEncoded(std::string_view text, std::string_view keep = {});

class Launcher : public Service<Launcher> {
public:
    /// Both log a warning and return false when it cannot be opened. A URL must begin with its scheme.
    static bool OpenUrl(const std::string& url);
    /// Opens a file in its default program, or shows a folder.
    static bool OpenPath(const std::filesystem::path& path);

    /// The desktop's opener, which is given the URL as one argument and never through a shell. A run without a window
    /// only logs the URL.
    static bool OpenWithSystem(const std::string& url);

    /// Tests put their own here. A path arrives as a "file://" URL.
    std::function<bool(const std::string& url)> opener = OpenWithSystem;
};

}  // namespace Engine
