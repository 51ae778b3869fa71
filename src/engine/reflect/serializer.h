// Reads, writes and copies any type through its field list.
#pragma once

#include <functional>

#include "engine/reflect/type_of.h"

namespace Engine {

struct ReadOptions {
    /// Whether a key that names no field is an error. Files that other versions wrote are read leniently.
    bool strict = false;
    /// A key of the outermost object that the caller has dealt with.
    std::string_view handledKey;
    /// Finds the target of a reference field. Without it, references are left as they are.
    std::function<Object&(const TypeInfo& reference, const Json& json)> resolve;
};

/// Fields that the JSON lacks keep their values; lists are replaced whole. Throws JsonError.
void Deserialize(const TypeInfo& type, void* value, const Json& json, const ReadOptions& options = {});

/// References are written as null. The value is not const because OnBeforeSerialize may change it.
Json Serialize(const TypeInfo& type, void* value);

/// Copies the listed fields deeply. `repoint` gives the copy's reference for each of the original's.
void CopyFields(const TypeInfo& type, void* to, void* from, const std::function<ObjectRef(ObjectRef)>& repoint);

template <class T>
std::string ToJson(T& value, bool indented = false) {
    return Serialize(TypeOf<T>(), &value).Dump(indented);
}

template <class T>
void FromJsonOverwrite(std::string_view text, T& value) {
    Deserialize(TypeOf<T>(), &value, Json::Parse(text));
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    FromJsonOverwrite(text, value);
    return value;
}

}  // namespace Engine
