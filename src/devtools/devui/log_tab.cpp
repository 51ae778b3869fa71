#include "devtools/devui/log_tab.h"

#include <cstdio>

#include "devtools/devui/logger.h"
#include "devtools/nativeshare/morva_native_share.h"
#include "engine/gui/gui.h"
#include "engine/platform/app_info.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/launcher.h"

namespace Morva::DevelopmentUI {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Not into the log, which would make the file again.
void DeleteLogFile() {
    std::error_code failure;
    fs::remove(Logger::LogFilePath(), failure);
    if (failure) std::printf("Cannot delete the log file: %s\n", failure.message().c_str());
}

}  // namespace

void LogTab::OnGUI(int /*width*/, int /*height*/) {
    const fs::path& file = Logger::LogFilePath();
    Gui::Label("Log File Path: " + file.string());
    std::error_code missing;
    const uintmax_t size = fs::file_size(file, missing);
    if (!missing) {
        Gui::Label(fmt::format("File Size: {} kb", size / 1024));
        Gui::Space(32);
        if (Gui::Button("Open [Editor Only]") && App::IsEditor()) Launcher::OpenPath(file);
        // Not under the log file's lock: the sheet may log, and a thread that logs meanwhile holds the log's own lock
        // while it waits for the file's.
        if (Gui::Button("Share")) {
            NativeShare::MorvaNativeShare::Share(file, NativeShare::MorvaNativeShare::FileType::TEXT, "", "");
        }
        if (Gui::Button("Copy")) Clipboard::SetText(Logger::ReadFullLog());
    } else {
        Gui::Label("Log file not found.");
    }
    if (Gui::Button("Delete")) DeleteLogFile();
}

}  // namespace Morva::DevelopmentUI
