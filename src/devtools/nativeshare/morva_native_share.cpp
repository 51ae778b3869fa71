/*
 * Turns a file, its type and two texts into a request and passes it to the sheet held by a single
 * host object. The host is made on first use, whether by sharing or by setting a sheet.
 */
#include "devtools/nativeshare/morva_native_share.h"

#include "engine/platform/launcher.h"

namespace Morva::NativeShare {

void DesktopShareSheet::Share(const ShareRequest& request) {
    // Made absolute first, because a bare relative name such as "a.mp4" has an empty parent path.
    Engine::Launcher::OpenPath(std::filesystem::absolute(request.file).parent_path());
}

const std::map<MorvaNativeShare::FileType, std::string>& MorvaNativeShare::FileTypeEnumToString() {
    static const std::map<FileType, std::string> types{
        {FileType::Video, "video/*"}, {FileType::Audio, "audio/*"},        {FileType::Image, "image/*"},
        {FileType::File, "file/*"},   {FileType::PDF, "application/pdf*"}, {FileType::TEXT, "text/plain"},
    };
    return types;
}

NativeShareHost& MorvaNativeShare::Init() {
    if (!host) {
        Engine::GameObject& object = Engine::GameObject::Create("MorvaNativeShare");
        Engine::DontDestroyOnLoad(object);
        host = object.AddComponent<NativeShareHost>();
    }
    return *host;
}

void MorvaNativeShare::Share(const std::filesystem::path& _filePath, FileType _fileType, std::string_view title,
                             std::string_view message) {
    // The request takes the message before the title, the reverse of the parameters. A type
    // without a map entry makes at() throw.
    Init().sheet->Share({_filePath, FileTypeEnumToString().at(_fileType), std::string(message), std::string(title)});
}

}  // namespace Morva::NativeShare
