// Collects the cheat fields, methods and triggers of the objects handed to it, for an editor window. On a device it
// collects nothing.
#pragma once

#include <any>
#include <span>

#include "devtools/cheat/cheat_attributes.h"
#include "engine/reflect/type_of.h"

namespace Morva::Cheat {

struct Method {
    const Engine::MethodInfo* methodInfo = nullptr;
    std::vector<Engine::KeyCode> shortCut;
    /// Those of the method's field list, which lives as long as the process.
    std::span<const Engine::ParameterInfo> parameterInfos;
    /// One start value for each parameter: its declared default, else a default value of its type.
    std::vector<std::any> parameterValues;
};

struct Trigger {
    const Engine::FieldInfo* fieldInfo = nullptr;
    std::vector<Engine::KeyCode> shortCut;
    bool sendTrigger = false;
};

struct CheatObject {
    /// Not owned: an object destroyed later stays listed.
    void* trackedObject = nullptr;
    const Engine::TypeInfo* type = nullptr;
    std::vector<const Engine::FieldInfo*> trackedFields;
    std::vector<Method> trackedMethods;
    std::vector<Trigger> triggers;
};

class CheatManager {
public:
    /// In the order of the calls of Add.
    static inline std::vector<CheatObject> scannedObjects;

    /// Start-up hook of the first phase.
    static void Init() { scannedObjects.clear(); }

    /// In the editor, lists the object when its field list marks any member; `scanAll` lists all its fields.
    static void Add(void* object, const Engine::TypeInfo& type, bool scanAll = false);

    template <class T>
    static void Add(T& object, bool scanAll = false) {
        Add(&object, Engine::TypeOf<T>(), scanAll);
    }
};

}  // namespace Morva::Cheat
