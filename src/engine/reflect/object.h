// Objects with an identity, and the references that know when they are gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/type_name.h"

namespace Engine {

class Object;
struct TypeInfo;

/// A Ref without its type.
class ObjectRef {
public:
    /// False for an empty reference, and once the object is destroyed.
    explicit operator bool() const { return Find() != nullptr; }
    bool operator==(const ObjectRef&) const = default;

    Object* Find() const { return slots[index].generation == generation ? slots[index].object : nullptr; }

protected:
    [[noreturn]] void FailToReach(std::string_view typeName) const;

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = 0;
    };

    static ObjectRef Acquire(Object& object);
    void Release() const;

    static Slot emptySlot;  // stands in for the table until there is one; index 0 never holds an object
    static Slot* slots;

    uint32_t index = 0;
    uint32_t generation = 0;
};

/// Base of scene objects, components and assets. They are made and destroyed on the main thread, by the engine alone.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { self.Release(); }

    const TypeInfo& GetType() const { return *type; }
    /// Never 0, and greater for an object that was made later.
    int GetInstanceId() const { return instanceId; }
    ObjectRef GetRef() const { return self; }

protected:
    Object();

private:
    friend struct TypeInfo;
    friend class GameObject;

    const TypeInfo* type = nullptr;
    ObjectRef self;
    int instanceId;
};

/// An index and a generation. Using one that tests false throws.
template <class T>
class Ref : public ObjectRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ObjectRef(object ? object->GetRef() : ObjectRef()) {}
    template <std::derived_from<T> U>
    Ref(U& object) : ObjectRef(object.GetRef()) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : ObjectRef(other) {}

    /// Null when the reference tests false. Good until the end of the frame; keep the Ref for longer.
    T* Get() const { return static_cast<T*>(Find()); }

    T& operator*() const {
        T* object = Get();
        if (!object) [[unlikely]]
            FailToReach(TypeName<T>());
        return *object;
    }
    T* operator->() const { return &**this; }

    /// Empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Find());
    }
};

}  // namespace Engine
