// The type-erased table that a field list turns into. TypeOf<T>() in type_of.h makes it.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Json;
class Object;
struct TypeInfo;

/// Values of any type, attached to a type or to one of its members.
class Markers {
public:
    template <class Marker>
    void Add(Marker marker) {
        markers.emplace_back(std::move(marker));
    }

    template <class Marker>
    const Marker* Find() const {
        for (const std::any& marker : markers) {
            if (const auto* found = std::any_cast<Marker>(&marker)) return found;
        }
        return nullptr;
    }

private:
    std::vector<std::any> markers;
};

struct FieldInfo {
    std::string_view name;
    const TypeInfo& (*type)();
    void* (*address)(void* owner);
    bool isStatic = false;
    /// Found by name, but never read, written or cloned.
    bool transient = false;
    /// The key under which older files hold the field.
    std::string_view formerName;
    Markers markers;
};

struct ParameterInfo {
    /// Empty unless the type's Annotate names it: a signature has no names.
    std::string_view name;
    /// Without reference and const.
    const std::type_info* type = nullptr;
    /// The default that the declaration gives, repeated by the type's Annotate; empty when there is none.
    std::any defaultValue;
    /// A value-initialised value of the type.
    std::any (*makeValue)() = nullptr;
};

struct MethodInfo {
    std::string_view name;
    /// Takes one value of the exact type for each parameter. Empty for a method that returns nothing.
    std::any (*invoke)(void* owner, const std::vector<std::any>& arguments);
    std::vector<ParameterInfo> parameters;
    Markers markers;

    /// For each parameter its declared default, else a value-initialised one.
    std::vector<std::any> DefaultArguments() const;

    /// For a type's Annotate: names a parameter and gives it the default of its declaration, which must be of the
    /// parameter's own type (2.0f for a float). Throws for an index beyond the parameters or a default of another type.
    MethodInfo& Parameter(size_t index, std::string_view parameterName, std::any defaultValue = {});
};

struct TypeInfo {
    enum class Kind {
        Value,      // reads and writes itself: numbers, texts, enums, vectors, colours
        Record,     // has a field list
        List,       // std::vector and std::array
        Table,      // Named<T>
        Optional,   // std::optional and std::shared_ptr: a list of at most one
        Reference,  // Ref<T>
    };

    std::string_view name;
    std::string_view fullName;
    Kind kind = Kind::Record;
    Markers markers;
    /// For values and references; else null.
    std::any (*toAny)(const void* value) = nullptr;

    // Values
    void (*read)(void* value, const Json& json) = nullptr;
    Json (*write)(const void* value) = nullptr;
    void (*assign)(void* value, const void* from) = nullptr;

    // Records; the fields of the base come first
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    void (*beforeSerialize)(void* record) = nullptr;
    void (*afterDeserialize)(void* record) = nullptr;
    /// Only for an Object that is not abstract. Use Create.
    Object* (*construct)() = nullptr;

    // Lists, tables and optionals
    const TypeInfo& (*element)() = nullptr;
    size_t (*size)(const void* container) = nullptr;
    /// Leaves `count` new elements. Throws JsonError when the container cannot hold that many.
    void (*refill)(void* container, size_t count) = nullptr;
    void* (*at)(void* container, size_t index) = nullptr;
    std::string& (*keyAt)(void* table, size_t index) = nullptr;

    // References; the value is an ObjectRef
    std::string_view targetName;  // with its namespaces
    bool (*accepts)(const Object& target) = nullptr;

    /// Throws for a type that is not a concrete Object.
    std::unique_ptr<Object> Create() const;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    void AddField(std::string_view fieldName, const TypeInfo& (*type)(), void* (*address)(void*), bool isStatic);

    // For a type's Annotate function. Each throws for a name that is not in the field list.
    FieldInfo& Field(std::string_view fieldName);
    MethodInfo& Method(std::string_view methodName);
};

/// The types that content may name.
using TypeList = std::vector<const TypeInfo*>;

TypeList JoinTypes(std::initializer_list<TypeList> lists);

/// The address that the fields of `object.GetType()` take.
void* RecordOf(Object& object);

}  // namespace Engine
