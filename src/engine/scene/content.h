// Loads templates and assets by path, each once. docs/content.md describes the files.
#pragma once

#include <map>

#include "engine/base/service.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Paths have no extension and start at a content folder: "templates/enemies/melee". None can lead out of it.
class Content : public Service<Content> {
public:
    /// Of two files of one path, the one in the earlier folder is taken. `types` are the components and assets that
    /// files may name.
    Content(std::vector<std::string> folders, TypeList types);

    /// T is an asset class, GameObject for a template, or a component on a template's root. Throws ContentError.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return static_cast<T&>(Current().LoadFor(TypeOf<Ref<T>>(), path));
    }

    /// The same, but empty when there is no such file.
    template <class T>
    static Ref<T> TryLoad(std::string_view path) {
        return Current().Has(TypeOf<Ref<T>>(), path) ? Load<T>(path) : Ref<T>();
    }

    /// An asset made at run time.
    template <std::derived_from<Asset> T>
    static T& Create() {
        return static_cast<T&>(Current().NewAsset(TypeOf<T>()));
    }

    /// A new asset with the same name and fields.
    template <std::derived_from<Asset> T>
    static T& Copy(T& original) {
        return static_cast<T&>(Current().CopyAsset(original));
    }

    /// The file on disk, for a path with its extension.
    static std::optional<std::string> FindFile(std::string_view pathWithExtension);
    /// The paths, without the extension, of the files in and below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// By its name, with as many of its namespaces as it takes to tell it from the others. Null when there is none, or
    /// more than one.
    static const TypeInfo* FindType(std::string_view name);

    // For the rest of the scene layer.

    /// `reference` is the type of the Ref that is to point at the result.
    Object& LoadFor(const TypeInfo& reference, std::string_view path);
    /// An asset that is written out in place of a path. Within a ReadingFile, read once for its place in the file:
    /// every later read of the file gives the same asset there, and another place its own.
    Asset& LoadInline(const TypeInfo& reference, const Json& json);

    /// While one lives, the objects of that file are being read. A scene is read at every load, and without this each
    /// load would make its models and materials anew, to be kept until the end.
    class ReadingFile {
    public:
        explicit ReadingFile(std::string file);
        ReadingFile(const ReadingFile&) = delete;
        ~ReadingFile();
    };

    /// Throws for one that is still being read: it would contain itself.
    const GameObject& LoadCompleteTemplate(std::string_view path);
    const std::vector<std::string>& LayerNames() const { return layerNames; }

    /// How much content is held: the files read and the assets made. Both grow only while something is loaded for
    /// the first time, since everything is kept until the application ends.
    struct Held {
        size_t files = 0;
        size_t assets = 0;
        bool operator==(const Held&) const = default;
    };
    Held Holds() const { return {loaded.size(), assets.size()}; }

private:
    struct Loaded {
        Ref<Object> object;
        bool complete = false;
    };

    bool Has(const TypeInfo& reference, std::string_view path) const;
    Object& LoadFile(const std::string& file, const TypeInfo* fileAssetType);
    void LoadJson(const Json& json, std::string_view name, Loaded& entry);
    void ReadAsset(Asset& asset, const Json& json);
    Asset& NewAsset(const TypeInfo& type);
    Asset& CopyAsset(Asset& original);

    std::vector<std::string> folders;
    std::multimap<std::string_view, const TypeInfo*> typesByName;
    std::vector<std::string> layerNames{"Default"};
    std::map<std::string, Loaded, std::less<>> loaded;
    std::vector<std::unique_ptr<Asset>> assets;

    /// A file whose objects are being read, and how often each asset text has come in it so far.
    struct Reading {
        std::string file;
        std::map<std::string, int, std::less<>> seen;
    };
    std::vector<Reading> reading;  // the innermost last: a scene's file may load a template's
    /// Assets written in place, by file, type, text and how often that text came before in the file.
    std::map<std::string, Asset*, std::less<>> inlineAssets;
    Scene templates{"Templates", "", false};
};

namespace Resources {

/// From the folder "resources"; empty when there is no such file.
template <class T>
Ref<T> Load(std::string_view path) {
    return Content::TryLoad<T>(std::string("resources/").append(path));
}

}  // namespace Resources

namespace StreamingAssets {

/// The file on disk of that name in the folder "streaming_assets".
inline std::optional<std::string> Find(std::string_view name) {
    return Content::FindFile(std::string("streaming_assets/").append(name));
}

}  // namespace StreamingAssets
}  // namespace Engine
