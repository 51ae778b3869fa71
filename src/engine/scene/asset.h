// Data that scenes share: materials, clips, sprites, settings. Content loads them.
#pragma once

#include "engine/reflect/type_of.h"

namespace Engine {

struct AssetTraits {
    std::string_view fileExtension;
};

/// Read from a JSON file through its field list, unless the class hides FileExtension and overrides LoadFile. Assets
/// live until the application ends.
class Asset : public Object {
public:
    static constexpr std::string_view FileExtension = ".json";

    /// The file's name without its folders and extension.
    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// Takes the bytes of the file; throws when they are not of its format.
    virtual void LoadFile(std::string_view /*bytes*/) {}

    template <class T>
    static void AddTraits(TypeInfo& type) {
        type.markers.Add(AssetTraits{T::FileExtension});
    }

private:
    std::string name;
};

}  // namespace Engine
