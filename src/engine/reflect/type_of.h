// TypeOf<T>(): turns a type's field list into its TypeInfo, once.
#pragma once

#include <array>
#include <tuple>
#include <typeinfo>
#include <utility>

#include <boost/describe/members.hpp>

#include "engine/reflect/fields.h"
#include "engine/reflect/object.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/values.h"

namespace Engine {

// Declared ahead because the descriptions below refer back to it for fields and elements.
template <class T>
const TypeInfo& TypeOf();

template <class... T>
TypeList Types() {
    return {&TypeOf<T>()...};
}

namespace Detail {

// Nothing is checked: `value` must be the address of a T itself, not of a base that may lie
// elsewhere in it.
template <class T>
T& Cast(void* value) {
    return *static_cast<T*>(value);
}

template <class T>
const T& Cast(const void* value) {
    return *static_cast<const T*>(value);
}

// Turns a method's parameter types into ParameterInfos and into a function that calls it with
// std::any arguments.
template <class Result, class... Parameters>
struct Signature {
    static std::vector<ParameterInfo> ParameterInfos() {
        // Decayed, so a `const std::string&` parameter is listed as std::string, the type that
        // Call casts to.
        return {ParameterInfo{.type = &typeid(std::decay_t<Parameters>), .makeValue = &MakeValue<Parameters>}...};
    }

    template <class T, auto Method>
    static std::any Invoke(void* owner, const std::vector<std::any>& arguments) {
        return Call<T, Method>(owner, arguments, std::index_sequence_for<Parameters...>());
    }

private:
    template <class Parameter>
    static std::any MakeValue() {
        return std::decay_t<Parameter>{};
    }

    // The index of each argument comes with its parameter: no counter to step, whose order a pack would leave open.
    template <class T, auto Method, size_t... Index>
    static std::any Call(void* owner, [[maybe_unused]] const std::vector<std::any>& arguments,
                         std::index_sequence<Index...>) {
        // The tuple owns copies of the arguments, so a method that changes a reference parameter
        // changes the copy and not the caller's value. Too few arguments throw std::out_of_range,
        // one of another type throws std::bad_any_cast, and surplus ones are ignored.
        std::tuple<T*, std::decay_t<Parameters>...> call{
            static_cast<T*>(owner), std::any_cast<std::decay_t<Parameters>>(arguments.at(Index))...};
        if constexpr (std::is_void_v<Result>) {
            std::apply(Method, call);
            return {};
        } else {
            // std::any stores values, so a method that returns a reference yields a copy of what
            // it refers to.
            return std::apply(Method, call);
        }
    }
};

// Never defined: the pair is used only inside decltype, to deduce a Signature from a method that
// is const or not.
template <class Result, class Owner, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Owner::*)(Parameters...));
template <class Result, class Owner, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Owner::*)(Parameters...) const);

// A static member comes as a plain pointer and needs no owner; for any other field `owner` must
// point to a T.
template <class T, auto Pointer>
auto& MemberOf([[maybe_unused]] void* owner) {
    if constexpr (std::is_member_pointer_v<decltype(Pointer)>) {
        return Cast<T>(owner).*Pointer;
    } else {
        return *Pointer;
    }
}

template <class T, auto Pointer>
void AddMember(TypeInfo& type, std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>) {
        using Method = decltype(SignatureOf(Pointer));
        type.methods.push_back(
            {.name = name, .invoke = &Method::template Invoke<T, Pointer>, .parameters = Method::ParameterInfos()});
    } else {
        constexpr bool IsStatic = !std::is_member_pointer_v<decltype(Pointer)>;
        // The call with nullptr is only a decltype operand and never runs. TypeOf is stored, not
        // called, so a class can have a list of its own type: calling it here would enter
        // TypeOf<T> again while its table is still being made.
        type.AddField(
            name, &TypeOf<std::remove_reference_t<decltype(MemberOf<T, Pointer>(nullptr))>>,
            [](void* owner) -> void* { return &MemberOf<T, Pointer>(owner); }, IsStatic);
    }
}

template <class T, template <class...> class List, class... Members>
void AddEach([[maybe_unused]] TypeInfo& type, List<Members...>) {
    (AddMember<T, Members::pointer>(type, Members::name), ...);
}

/// Adds to T the list that `Listed`, T itself or one of its bases, has or inherits.
template <class T, class Listed>
void AddMembers([[maybe_unused]] TypeInfo& type) {
    // The recursion ends at a base that has no field list.
    if constexpr (requires { typename Listed::FieldListOwner; }) {
        using namespace boost::describe;
        // The base goes first, which gives the order that lookup and output rely on. With `x`
        // listed in A and `y` in B derived from A, the table of B holds x, then y, and both
        // addresses start from a B.
        AddMembers<T, typename Listed::FieldListBase>(type);
        // Describes the owner of the list and not `Listed`, which may only have inherited it.
        // Members of the owner's bases are not included, as the line above has added them.
        AddEach<T>(type, describe_members<typename Listed::FieldListOwner, mod_public | mod_any_member>());
    }
}

// The order matters: members come first, since Annotate looks them up by name, and Annotate comes
// last, so it can change anything set before it.
template <class T>
void DescribeRecord(TypeInfo& type) {
    static_assert(std::is_class_v<T>, "An enum in a field list needs ENGINE_ENUM; other kinds have no JSON form");
    AddMembers<T, T>(type);
    // A hook may be inherited, but it must be accessible from here: a private one counts as
    // absent, without an error.
    if constexpr (requires(T & record) { record.OnBeforeSerialize(); }) {
        type.beforeSerialize = [](void* record) { Cast<T>(record).OnBeforeSerialize(); };
    }
    if constexpr (requires(T & record) { record.OnAfterDeserialize(); }) {
        type.afterDeserialize = [](void* record) { Cast<T>(record).OnAfterDeserialize(); };
    }
    // An abstract class is not default constructible, so its `construct` stays null and Create
    // throws. The same goes for a class whose default constructor is not public.
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        type.construct = []() -> Object* { return new T(); };
    }
    // A base such as Behaviour notes here what the engine must know of each class derived from it.
    if constexpr (requires { T::template AddTraits<T>(type); }) T::template AddTraits<T>(type);
    // A class without an Annotate of its own runs the one it inherits; one of its own hides the
    // base's, which then runs only if called from there.
    if constexpr (requires { T::Annotate(type); }) T::Annotate(type);
}

// The pointer is always null and serves only to pick an overload; this one takes the types that no
// overload below fits better. A type with a ReadValue is a plain value, even if it also has a
// field list.
template <class T>
void Describe(TypeInfo& type, T*) {
    if constexpr (requires(const Json& json, T& value) { ReadValue(json, value); }) {
        type.kind = TypeInfo::Kind::Value;
        type.read = [](void* value, const Json& json) { ReadValue(json, Cast<T>(value)); };
        type.write = [](const void* value) { return WriteValue(Cast<T>(value)); };
        type.assign = [](void* value, const void* from) { Cast<T>(value) = Cast<T>(from); };
        type.toAny = [](const void* value) { return std::any(Cast<T>(value)); };
    } else {
        DescribeRecord<T>(type);
    }
}

template <class T>
void Describe(TypeInfo& type, Ref<T>*) {
    type.kind = TypeInfo::Kind::Reference;
    type.targetName = FullTypeName<T>();
    // An object of a class derived from T is accepted too.
    type.accepts = [](const Object& target) { return dynamic_cast<const T*>(&target) != nullptr; };
    type.toAny = [](const void* value) { return std::any(Cast<Ref<T>>(value)); };
}

template <class List, class Element>
void DescribeList(TypeInfo& type) {
    type.kind = TypeInfo::Kind::List;
    type.element = &TypeOf<Element>;
    type.size = [](const void* list) { return Cast<List>(list).size(); };
    type.refill = [](void* list, size_t count) {
        // The old contents go before the count is looked at, so they are lost even when the count
        // is then refused.
        Cast<List>(list) = List();
        // A std::array has no resize and takes exactly its own size: two items for an array of
        // three throw "expected 3 items".
        if constexpr (requires(List & growable) { growable.resize(count); }) {
            Cast<List>(list).resize(count);
        } else if (count != std::tuple_size_v<List>) {
            throw JsonError("expected " + std::to_string(std::tuple_size_v<List>) + " items");
        }
    };
    // The address is good until the next refill.
    type.at = [](void* list, size_t index) -> void* { return &Cast<List>(list)[index]; };
}

template <class T>
void Describe(TypeInfo& type, std::vector<T>*) {
    DescribeList<std::vector<T>, T>(type);
}

template <class T, size_t N>
void Describe(TypeInfo& type, std::array<T, N>*) {
    DescribeList<std::array<T, N>, T>(type);
}

template <class T>
void Describe(TypeInfo& type, Named<T>*) {
    // Size and refill suit a table as they are. The rest is replaced below, because an element
    // here is a pair and `at` must give the address of its second half, the T.
    DescribeList<Named<T>, T>(type);
    type.kind = TypeInfo::Kind::Table;
    type.at = [](void* table, size_t index) -> void* { return &Cast<Named<T>>(table)[index].second; };
    type.keyAt = [](void* table, size_t index) -> std::string& { return Cast<Named<T>>(table)[index].first; };
}

template <class Holder, class T>
void DescribeOptional(TypeInfo& type) {
    type.kind = TypeInfo::Kind::Optional;
    type.element = &TypeOf<T>;
    type.size = [](const void* holder) -> size_t { return Cast<Holder>(holder) ? 1 : 0; };
    // The index is ignored, and the holder must not be empty: callers test `size` or refill first.
    type.at = [](void* holder, size_t) -> void* { return &*Cast<Holder>(holder); };
}

template <class T>
void Describe(TypeInfo& type, std::optional<T>*) {
    DescribeOptional<std::optional<T>, T>(type);
    type.refill = [](void* holder, size_t count) {
        Cast<std::optional<T>>(holder).reset();
        // A new T, so nothing of the former value remains.
        if (count > 0) Cast<std::optional<T>>(holder) = T();
    };
}

/// A clone gets a copy of its own.
template <class T>
void Describe(TypeInfo& type, std::shared_ptr<T>*) {
    DescribeOptional<std::shared_ptr<T>, T>(type);
    type.refill = [](void* holder, size_t count) {
        // Points this holder at a new object and leaves the former one to its other owners.
        Cast<std::shared_ptr<T>>(holder) = count > 0 ? std::make_shared<T>() : nullptr;
    };
}

// Every Describe overload must be declared above this point: for a type such as std::vector<int>,
// argument-dependent lookup does not search Detail, so a later overload would be missed.
template <class T>
void Fill(TypeInfo& type) {
    Describe(type, static_cast<T*>(nullptr));
}

/// The table lives as long as the process.
const TypeInfo& NewType(std::string_view name, std::string_view fullName, void (*fill)(TypeInfo&));

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    // The first call fills the table, and other threads that arrive meanwhile wait for it. Code
    // that runs during the fill, such as T's Annotate, must not call TypeOf<T>() itself.
    static const TypeInfo& type = Detail::NewType(TypeName<T>(), FullTypeName<T>(), &Detail::Fill<T>);
    return type;
}

}  // namespace Engine
