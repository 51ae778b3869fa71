// Bases of assets whose values are filled in from a spreadsheet. The fields here only say from where, and when.
#pragma once

#include "morva/settings/global_settings.h"
#include "morva/tarnwick/attributes.h"

namespace Morva::SheetSettings {

template <class Base>
class SheetBacked : public Base {
public:
    std::string sheetId;
    std::string sheetName;
    std::string lastSyncedAt;
    ENGINE_FIELDS(SheetBacked, sheetId, sheetName, lastSyncedAt)

    static void Annotate(Engine::TypeInfo& type) {
        type.Field("lastSyncedAt").markers.Add(Tarnwick::ReadOnlyAttribute{});
    }
};

using SheetScriptable = SheetBacked<Engine::Asset>;

template <class T>
using GlobalSheetSettingsScriptable = SheetBacked<Settings::GlobalSettings<T>>;

}  // namespace Morva::SheetSettings
