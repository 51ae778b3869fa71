// Finds templates by an id that a save file can hold.
#pragma once

#include "engine/scene/behaviour.h"
#include "morva/save/serialized_dictionary.h"

namespace Morva::Save {

struct PrefabIdMono : Engine::Behaviour {
    std::string id;
    ENGINE_FIELDS(PrefabIdMono, id)
};

struct PrefabLookUpMono : Engine::Behaviour {
    using PrefabDictionary = SerializedDictionary<std::string, Engine::Ref<Engine::GameObject>>;

    PrefabDictionary prefabDictionary;
    ENGINE_FIELDS(PrefabLookUpMono, prefabDictionary)

    /// Throws for an absent id.
    Engine::Ref<Engine::GameObject> GetPrefab(const std::string& prefabId) const {
        return prefabDictionary.At(prefabId);
    }
};

}  // namespace Morva::Save
