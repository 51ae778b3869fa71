// The base of classes whose objects are saved.
#pragma once

#include "engine/reflect/type_of.h"

namespace Morva::Save {

/// Marker that every saved class adds to its type.
struct SaveSettingsAttribute {
    std::string fileName;
    int backupNumber = 1;  // files in the rotation
};

class ISerializedData {
public:
    /// In a file, the version that wrote it; after a load or a save, the running one.
    std::string applicationVersionAtLastSave;
    int currentFileIdx = 0;
    ENGINE_FIELDS(ISerializedData, applicationVersionAtLastSave, currentFileIdx)

    virtual ~ISerializedData() = default;
    virtual const Engine::TypeInfo& GetType() const = 0;

    virtual void OnBeforeSave() {}
    virtual void OnAfterLoad() {}
    /// When there is no file to load.
    virtual void SetupNewData() {}
    /// Called on what was read from the text. It may change the text, which is then read over the object once more.
    virtual void UpgradeExistingData(std::string& /*oldSaveJson*/, const std::string& /*oldSaveVersion*/) {}
};

/// T is the saved class itself.
template <class T>
class SerializedData : public ISerializedData {
public:
    const Engine::TypeInfo& GetType() const final { return Engine::TypeOf<T>(); }
};

}  // namespace Morva::Save
