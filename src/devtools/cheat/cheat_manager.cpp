/*
 * Turns the markers in a type's field list into one CheatObject, which points into that list and
 * at the object without owning either.
 */
#include "devtools/cheat/cheat_manager.h"

#include "engine/platform/app_info.h"

namespace Morva::Cheat {

void CheatManager::Add(void* object, const Engine::TypeInfo& type, bool scanAll) {
    if (!Engine::App::IsEditor()) return;

    CheatObject listed{.trackedObject = object, .type = &type};
    for (const Engine::FieldInfo& field : type.fields) {
        if (field.isStatic) continue;
        // With scanAll, a boolean field marked as a trigger is listed twice: here and among the
        // triggers.
        if (scanAll || field.markers.Find<CheatAttribute>()) listed.trackedFields.push_back(&field);
        const auto* trigger = field.markers.Find<CheatTriggerAttribute>();
        // Types are compared by address, so a trigger marker on a field that is not a bool is
        // passed over.
        if (trigger && &field.type() == &Engine::TypeOf<bool>()) listed.triggers.push_back({&field, trigger->shortCut});
    }
    for (const Engine::MethodInfo& method : type.methods) {
        if (const auto* cheat = method.markers.Find<CheatAttribute>())
            listed.trackedMethods.push_back({&method, cheat->shortCut, method.parameters, method.DefaultArguments()});
    }
    if (listed.trackedFields.empty() && listed.trackedMethods.empty() && listed.triggers.empty()) return;
    scannedObjects.push_back(std::move(listed));
}

}  // namespace Morva::Cheat
