// Settings assets that any code reaches through their class: GameSettings::Instance().
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/content.h"

namespace Morva::Settings {

class GlobalSettingsBase : public Engine::Asset {
public:
    /// ReplaceInstance of its own class, with itself.
    virtual void BecomeInstance() = 0;
};

/// T is the settings class itself.
template <class T>
class GlobalSettings : public GlobalSettingsBase {
public:
    /// A copy of the resource, so that changes never touch what was loaded. Throws when there is no such resource.
    static T& Instance() {
        if (!instance) {
            instance = Engine::Content::Copy(*Engine::Content::Load<T>("resources/" + GetResourcesPath()));
            instance->SetName(instance->GetName() + " [RuntimeInstance]");
        }
        return *instance;
    }

    static bool IsLoaded() { return static_cast<bool>(instance); }
    /// It stays in force until the application ends.
    static void ReplaceInstance(T& newInstance) { instance = newInstance; }

    static std::string GetResourcesPath() { return std::string("GlobalSettings/").append(Engine::TypeName<T>()); }
    static std::string GetAssetPath() { return "content/resources/" + GetResourcesPath().append(FileExtension); }
    static bool IsAssetCreated() { return static_cast<bool>(Engine::Resources::Load<T>(GetResourcesPath())); }

    void BecomeInstance() final { ReplaceInstance(static_cast<T&>(*this)); }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Morva::Settings

namespace DefaultNamespace {

/// Puts a scene's own settings assets in place, before any system of the scene is made.
struct SettingsOverrideMono : Engine::Behaviour {
    static constexpr int UpdateOrder = -1000;

    std::vector<Engine::Ref<Engine::Asset>> settings;
    ENGINE_FIELDS(SettingsOverrideMono, settings)

    void Awake() override {
        for (const Engine::Ref<Engine::Asset>& asset : settings) {
            const auto global = asset.As<Morva::Settings::GlobalSettingsBase>();
            if (!global) throw std::logic_error("\"" + asset->GetName() + "\" is not a settings asset");
            global->BecomeInstance();
        }
    }
};

}  // namespace DefaultNamespace
