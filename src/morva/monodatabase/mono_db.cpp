/*
 * Keeps one table from a type to its live singleton. Instances enter it from Awake and leave it
 * from OnDisable, and a lookup that finds none creates a host object with the component.
 */
#include "morva/monodatabase/mono_db.h"

#include <unordered_map>

#include <fmt/core.h>

namespace Morva::MonoDatabase {

using namespace Engine;

namespace {

constexpr std::string_view NamePrefix = "[MonoDB]";

std::unordered_map<const TypeInfo*, Ref<MonoSingleton>> singletonTable;

}  // namespace

void MonoSingleton::Awake() {
    if (IsPersistent()) DontDestroyOnLoad(GetGameObject());
    MonoDB::Register(*this);
}

void MonoSingleton::OnDisable() { MonoDB::UnRegister(*this); }

MonoSingleton& MonoDB::Singleton(const TypeInfo& type) {
    // The lookup may leave an empty entry behind, which counts as absent here and in Register.
    if (MonoSingleton* registered = singletonTable[&type].Get()) return *registered;
    GameObject& host = GameObject::Create(fmt::format("{} {}-RuntimeGenerated", NamePrefix, type.name));
    // The table is not written here: the new component registers itself in its Awake.
    return dynamic_cast<MonoSingleton&>(host.AddComponent(type));
}

void MonoDB::Register(MonoSingleton& instance) {
    Ref<MonoSingleton>& entry = singletonTable[&instance.GetType()];
    if (entry) throw std::logic_error(fmt::format("There is a {} already", instance.GetType().name));
    entry = instance;
    // Hosts made by the lookup already carry the prefix and keep their name; a scene object
    // "Audio" becomes "[MonoDB] Audio-FromScene".
    if (!instance.GetName().starts_with(NamePrefix)) {
        instance.GetGameObject().SetName(fmt::format("{} {}-FromScene", NamePrefix, instance.GetName()));
    }
}

void MonoDB::UnRegister(MonoSingleton& instance) {
    Ref<MonoSingleton>& entry = singletonTable[&instance.GetType()];
    if (entry.Get() == &instance) entry = nullptr;
}

void MonoDB::Reset() { singletonTable.clear(); }

}  // namespace Morva::MonoDatabase
