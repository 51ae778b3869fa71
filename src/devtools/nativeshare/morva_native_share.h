// Hands one file to the platform's share sheet.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"

namespace Morva::NativeShare {

struct ShareRequest {
    std::filesystem::path file;
    std::string mimeType;
    std::string message;
    std::string title;
};

/// A platform's share sheet. Share returns at once; the sheet works on its own.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const ShareRequest& request) = 0;
};

/// The desktop has no share sheet: it shows the file's folder in the file manager.
class DesktopShareSheet : public IShareSheet {
public:
    void Share(const ShareRequest& request) override;
};

/// Holds the share sheet, on an object of its own that outlives scene changes.
class NativeShareHost : public Engine::Behaviour {
public:
    std::unique_ptr<IShareSheet> sheet = std::make_unique<DesktopShareSheet>();
};

class MorvaNativeShare {
public:
    enum class FileType : int32_t { Video = 0, Audio = 1, Image = 2, File = 3, PDF = 4, TEXT = 5 };

    static const std::map<FileType, std::string>& FileTypeEnumToString();

    /// Makes the host once.
    static NativeShareHost& Init();
    /// A port, or a test, puts its own sheet here.
    static void SetSheet(std::unique_ptr<IShareSheet> sheet) { Init().sheet = std::move(sheet); }

    static void Share(const std::filesystem::path& _filePath, FileType _fileType, std::string_view title,
                      std::string_view message);

private:
    static inline Engine::Ref<NativeShareHost> host;
};

}  // namespace Morva::NativeShare
