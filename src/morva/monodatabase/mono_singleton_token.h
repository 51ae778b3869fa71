// Lets content point at a scene singleton, which may not exist yet, by naming its type.
#pragma once

#include "engine/scene/content.h"
#include "morva/monodatabase/mono_db.h"

namespace Morva::MonoDatabase {

class MonoSingletonToken : public Engine::Asset {
public:
    /// Of a loadable type, with its namespaces.
    std::string assemblyQualifiedName;
    ENGINE_FIELDS(MonoSingletonToken, assemblyQualifiedName)

    /// Null for a name that does not resolve.
    const Engine::TypeInfo* SingletonType() {
        if (!cachedType) cachedType = Engine::Content::FindType(assemblyQualifiedName);
        return cachedType;
    }

private:
    const Engine::TypeInfo* cachedType = nullptr;
};

template <class T>
struct MonoSingletonRef {
    Engine::Ref<MonoSingletonToken> token;
    ENGINE_FIELDS(MonoSingletonRef, token)

    /// Throws when the token names no type, or one that is not a T.
    T& Instance() const {
        const Engine::TypeInfo* type = token->SingletonType();
        if (!type) throw std::logic_error("There is no singleton type \"" + token->assemblyQualifiedName + "\"");
        return dynamic_cast<T&>(MonoDB::Singleton(*type));
    }
};

}  // namespace Morva::MonoDatabase
