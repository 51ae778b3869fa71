// Reads a member by its name.
#pragma once

#include "engine/reflect/type_info.h"

namespace Morva::Core::ReflectionUtils {

/// A field of the type's field list that holds a plain value or a reference, else a listed method without parameters.
/// Empty when there is neither.
inline std::any MorGet(const Engine::TypeInfo& type, void* instance, std::string_view fieldOrPropertyName) {
    if (const Engine::FieldInfo* field = type.FindField(fieldOrPropertyName); field && field->type().toAny) {
        return field->type().toAny(field->address(instance));
    }
    const Engine::MethodInfo* property = type.FindMethod(fieldOrPropertyName);
    return property && property->parameters.empty() ? property->invoke(instance, {}) : std::any();
}

}  // namespace Morva::Core::ReflectionUtils
