// The one field list of a type. It drives JSON, content, cloning, look-up by name and markers.
//
//     struct Lamp {
//         float range = 8;
//         Ref<Transform> bulb;
//         ENGINE_FIELDS(Lamp, range, bulb)
//     };
//
// The list stands in a public section and may name private members, static members and methods. A type without a list
// has the list of its base, or none. A type may also have:
//
//     static void Annotate(TypeInfo& type);  // markers, former names, transient fields; it hides the base's
//     void OnBeforeSerialize();
//     void OnAfterDeserialize();             // also after a clone's fields are copied
//
// or, in place of a list, `void ReadJson(const Json&)` and `Json WriteJson() const`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Engine {
struct TypeInfo;
template <class T>
const TypeInfo& TypeOf();
}  // namespace Engine

#define ENGINE_FIELDS(Type, ...) ENGINE_DERIVED_FIELDS(Type, void, __VA_ARGS__)

/// For a type whose base has fields too. FieldListTable<Self>() is TypeOf<Self>() for code that finds the type by
/// its list, in a layer that knows no field lists (the systems' manager); Self is the type or one derived from it.
#define ENGINE_DERIVED_FIELDS(Type, Base, ...)          \
    using FieldListOwner = Type;                        \
    using FieldListBase = Base;                         \
    template <class Self = Type>                        \
    static const ::Engine::TypeInfo& FieldListTable() { \
        return ::Engine::TypeOf<Self>();                \
    }                                                   \
    BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

/// Stands after the enum. Its values are written as numbers, and read as numbers or names.
#define ENGINE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace Engine {

/// In JSON, an object with free keys, in their written order.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

}  // namespace Engine
