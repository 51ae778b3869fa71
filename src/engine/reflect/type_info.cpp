/*
 * Holds the parts of the type tables that need no template: building and keeping a table, finding
 * members by name, making objects and preparing the arguments of method calls. The const lookups
 * return null for an unknown name, while those that change a member throw std::logic_error.
 */
#include "engine/reflect/type_info.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/reflect/type_of.h"

namespace Engine {
namespace {

template <class Members>
auto* FindMember(Members& members, std::string_view name) {
    // The first match wins, so a base's member hides one of the same name from a derived class.
    // The pointer is good only until the list grows.
    const auto found = std::ranges::find(members, name, &Members::value_type::name);
    return found == members.end() ? nullptr : &*found;
}

template <class Members>
auto& RequireMember(Members& members, std::string_view name, std::string_view typeName) {
    if (auto* member = FindMember(members, name)) return *member;
    throw std::logic_error(fmt::format("The field list of {} has no \"{}\"", typeName, name));
}

}  // namespace

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!construct) throw std::logic_error(fmt::format("{} cannot be made as an object", name));
    std::unique_ptr<Object> object(construct());
    // Set only after the constructor has run, so a constructor must not call GetType().
    object->type = this;
    return object;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindMember(fields, fieldName); }
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return FindMember(methods, methodName); }
FieldInfo& TypeInfo::Field(std::string_view fieldName) { return RequireMember(fields, fieldName, name); }
MethodInfo& TypeInfo::Method(std::string_view methodName) { return RequireMember(methods, methodName, name); }

std::vector<std::any> MethodInfo::DefaultArguments() const {
    std::vector<std::any> arguments;
    // Parameter() admits only defaults of the exact type, so the result always fits what `invoke`
    // casts to.
    for (const ParameterInfo& parameter : parameters)
        arguments.push_back(parameter.defaultValue.has_value() ? parameter.defaultValue : parameter.makeValue());
    return arguments;
}

MethodInfo& MethodInfo::Parameter(size_t index, std::string_view parameterName, std::any defaultValue) {
    if (index >= parameters.size()) throw std::logic_error(fmt::format("{} has no parameter {}", name, index));
    ParameterInfo& parameter = parameters[index];
    // An omitted default is an empty std::any: it passes this test and clears an earlier default.
    // A string literal for a std::string parameter fails, being a const char*.
    if (defaultValue.has_value() && defaultValue.type() != *parameter.type)
        throw std::logic_error(
            fmt::format("The default of parameter {} of {} is not of the parameter's type", index, name));
    // Only a view is kept, so the text must live as long as the table; a literal does.
    parameter.name = parameterName;
    parameter.defaultValue = std::move(defaultValue);
    return *this;
}

// Static fields start out transient: FindField finds them, but reading, writing and copying pass
// them over.
void TypeInfo::AddField(std::string_view fieldName, const TypeInfo& (*type)(), void* (*address)(void*), bool isStatic) {
    fields.push_back(
        {.name = fieldName, .type = type, .address = address, .isStatic = isStatic, .transient = isStatic});
}

const TypeInfo& Detail::NewType(std::string_view name, std::string_view fullName, void (*fill)(TypeInfo&)) {
    auto type = std::make_unique<TypeInfo>(TypeInfo{.name = name, .fullName = fullName});
    // If `fill` throws, the unfinished table is freed; once it succeeds, release() gives up
    // ownership for good.
    fill(*type);
    return *type.release();
}

TypeList JoinTypes(std::initializer_list<TypeList> lists) {
    TypeList joined;
    for (const TypeList& list : lists) joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

// The cast yields the start of the most derived object, which is what the fields' address
// functions expect. Where Object lies 16 bytes into a class, this is 16 less than `&object`.
void* RecordOf(Object& object) { return dynamic_cast<void*>(&object); }

}  // namespace Engine
