/*
 * Turns paths and JSON into shared templates and assets. A load builds the file name from the path
 * and the wanted type, looks in `loaded`, and otherwise finds the file on disk and reads it by the
 * class's own format or as JSON. Entries are made before their fields are read, which lets files
 * refer to each other, and `complete` tells a finished one from one still in progress. The stack
 * `reading` tells LoadInline which file it is in, so that assets written in place are found again
 * at the next read.
 */
#include "engine/scene/content.h"

#include <set>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/reflect/serializer.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_reader.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LayersFile = "settings/layers.json";

// Refuses every ".." step, even in "a/../b", which would stay inside. Absolute paths are refused
// because joining one to a folder drops the folder.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

/// The class of asset that has a file format of its own, if the reference asks for one.
const TypeInfo* FileAssetType(const TypeInfo& reference) {
    const TypeInfo* target = Content::FindType(reference.targetName);
    const AssetTraits* traits = target ? target->markers.Find<AssetTraits>() : nullptr;
    // Null selects the JSON route, which serves templates, components and assets that keep the
    // default extension.
    return traits && traits->fileExtension != Asset::FileExtension ? target : nullptr;
}

std::string FileOf(std::string_view path, const TypeInfo* fileAssetType) {
    return std::string(path).append(fileAssetType ? fileAssetType->markers.Find<AssetTraits>()->fileExtension
                                                  : Asset::FileExtension);
}

const TypeInfo& AssetType(std::string_view name) {
    const TypeInfo* type = Content::FindType(name);
    if (!type || !type->markers.Find<AssetTraits>())
        throw JsonError(fmt::format("there is no asset type \"{}\"", name));
    return *type;
}

}  // namespace

Content::Content(std::vector<std::string> folders, TypeList types) : folders(std::move(folders)) {
    // unique() drops only neighbouring duplicates, hence the sort. A type listed twice would
    // otherwise match twice in FindType and count as ambiguous.
    std::ranges::sort(types, {}, &TypeInfo::fullName);
    types.erase(std::unique(types.begin(), types.end()), types.end());
    // A multimap, since types in different namespaces may share a short name. Its keys are views,
    // so the text behind them has to outlive it.
    for (const TypeInfo* type : types) typesByName.emplace(type->name, type);

    // FindFile goes through Current(), so this object must already be the current one and have its
    // folders. Without the file, "Default" stays the only layer.
    if (const auto file = FindFile(LayersFile)) {
        InFile(LayersFile, [&] {
            layerNames = FromJson<std::vector<std::string>>(Files::ReadAll(*file));
            if (layerNames.size() > LayerCount) throw JsonError("there are too many layers");
        });
    }
}

std::optional<std::string> Content::FindFile(std::string_view pathWithExtension) {
    if (!StaysInside(pathWithExtension)) return std::nullopt;
    for (const fs::path folder : Current().folders) {
        // With an error code, a missing folder counts as not found instead of throwing.
        std::error_code ignored;
        if (fs::is_regular_file(folder / pathWithExtension, ignored)) return folder / pathWithExtension;
    }
    return std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges a file that lies in several content folders into one
    // entry.
    std::set<std::string> paths;
    for (const fs::path root : Current().folders) {
        std::error_code ignored;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (file.extension() == extension) paths.insert(file.lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

const TypeInfo* Content::FindType(std::string_view name) {
    const size_t scope = name.rfind("::");
    // For "Ui::Button", rfind gives 2, so the lookup is for the text from index 4, "Button". The
    // loop then checks the namespaces.
    const auto [begin, end] = Current().typesByName.equal_range(name.substr(scope == name.npos ? 0 : scope + 2));
    const TypeInfo* found = nullptr;
    for (auto candidate = begin; candidate != end; ++candidate) {
        const std::string_view fullName = candidate->second->fullName;
        if (fullName == name) return candidate->second;
        // The added "::" makes the match start at a whole namespace: "Ui::Button" fits
        // "Game::Ui::Button" but not "Game::MyUi::Button".
        if (!fullName.ends_with(std::string("::").append(name))) continue;
        if (found) return nullptr;
        found = candidate->second;
    }
    return found;
}

bool Content::Has(const TypeInfo& reference, std::string_view path) const {
    const std::string file = FileOf(path, FileAssetType(reference));
    return loaded.contains(file) || FindFile(file);
}

Object& Content::LoadFor(const TypeInfo& reference, std::string_view path) {
    const TypeInfo* fileAssetType = FileAssetType(reference);
    Object* target = SelectTarget(reference, LoadFile(FileOf(path, fileAssetType), fileAssetType));
    if (!target) throw ContentError(fmt::format("\"{}\" is not a {}", path, reference.targetName));
    return *target;
}

const GameObject& Content::LoadCompleteTemplate(std::string_view path) {
    const std::string file = FileOf(path, nullptr);
    const auto found = loaded.find(file);
    // Stricter than LoadFile, which hands out an unfinished object. That will do for a reference,
    // but a template built on another needs all of its fields.
    if (found != loaded.end() && !found->second.complete)
        throw ContentError(fmt::format("\"{}\" includes itself", path));
    return *Load<GameObject>(path);
}

Object& Content::LoadFile(const std::string& file, const TypeInfo* fileAssetType) {
    if (const auto found = loaded.find(file); found != loaded.end()) {
        // An entry without an object has been reached again before its root or asset was made, so
        // there is nothing yet to refer to.
        if (!found->second.object) throw ContentError(fmt::format("\"{}\" includes itself", file));
        return *found->second.object;
    }
    const std::optional<std::string> onDisk = FindFile(file);
    if (!onDisk) throw ContentError(fmt::format("there is no file \"{}\"", file));

    // Entered before its fields are read, so that files may refer to each other.
    Loaded& entry = loaded[file];
    // Starts the counts of inline assets at zero for this file, and ends them even when reading
    // throws. Nested loads may add to `loaded` meanwhile; `entry` stays valid because a std::map
    // does not move its elements.
    const ReadingFile readingFile(file);
    try {
        InFile(file, [&] {
            const std::string bytes = Files::ReadAll(*onDisk);
            const std::string name = fs::path(file).stem();
            if (!fileAssetType) return LoadJson(Json::Parse(bytes), name, entry);
            Asset& asset = NewAsset(*fileAssetType);
            asset.SetName(name);
            asset.LoadFile(bytes);
            entry.object = asset;
        });
    } catch (const ContentError&) {
        // If the entry stayed, a later load would get the half-read object, or be told that the
        // file includes itself.
        loaded.erase(file);
        throw;
    }
    entry.complete = true;
    return *entry.object;
}

void Content::LoadJson(const Json& json, std::string_view name, Loaded& entry) {
    if (const Json* type = json.Find("type")) {
        Asset& asset = NewAsset(AssetType(type->AsString()));
        asset.SetName(std::string(name));
        // Set before the fields are read, so that a file they name can refer back to this asset.
        // The template branch does the same ahead of ReadFields.
        entry.object = asset;
        ReadAsset(asset, json);
    } else {
        ObjectReader reader(templates);
        GameObject& root = reader.CreateRoot(json, name);
        // One that is built on another template would otherwise keep that one's name.
        if (!json.Find("name")) root.SetName(std::string(name));
        entry.object = root;
        reader.ReadFields();
    }
}

Asset& Content::LoadInline(const TypeInfo& reference, const Json& json) {
    const Json* typeName = json.Find("type");
    const TypeInfo& type = AssetType(typeName ? typeName->AsString() : reference.targetName);
    std::string key;
    if (!reading.empty()) {
        std::string text = std::string(type.fullName).append("\n").append(json.Dump());
        // The same text twice in one file gets the counts 0 and 1, hence two assets. The next read
        // of the file counts from 0 again and finds the same two. Outside a ReadingFile the key
        // stays empty, and each call makes a new asset.
        key = fmt::format("{}\n{}\n{}", reading.back().file, reading.back().seen[text]++, text);
    }
    if (const auto found = inlineAssets.find(key); !key.empty() && found != inlineAssets.end()) {
        if (!reference.accepts(*found->second)) throw JsonError(fmt::format("expected a {}", reference.targetName));
        return *found->second;
    }
    Asset& asset = NewAsset(type);
    if (!reference.accepts(asset)) throw JsonError(fmt::format("expected a {}", reference.targetName));
    ReadAsset(asset, json);
    // Entered only after the fields were read, so an asset whose reading threw is never handed
    // out.
    if (!key.empty()) inlineAssets.emplace(std::move(key), &asset);
    return asset;
}

Content::ReadingFile::ReadingFile(std::string file) { Current().reading.push_back({std::move(file), {}}); }

Content::ReadingFile::~ReadingFile() { Current().reading.pop_back(); }

void Content::ReadAsset(Asset& asset, const Json& json) {
    Deserialize(asset.GetType(), RecordOf(asset), json,
                {.strict = true, .handledKey = "type", .resolve = ResolveShared});
}

Asset& Content::NewAsset(const TypeInfo& type) {
    // The cast relies on callers passing only asset types. References to assets survive growth of
    // the vector, which moves the owning pointers and not the assets.
    return *assets.emplace_back(static_cast<Asset*>(type.Create().release()));
}

// The copy is not entered in `loaded`, so the original's path goes on giving the original.
Asset& Content::CopyAsset(Asset& original) {
    Asset& copy = NewAsset(original.GetType());
    copy.SetName(original.GetName());
    CopyFields(original.GetType(), RecordOf(copy), RecordOf(original), std::identity());
    return copy;
}

}  // namespace Engine
