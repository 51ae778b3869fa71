// Starts app analytics, then fetches the remote configuration and keeps its values.
#pragma once

#include <map>

#include "engine/scene/behaviour.h"
#include "vexel/providers/app_analytics_provider.h"

namespace Morva::VexelSDK {

struct RemoteConfigCache {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    ENGINE_FIELDS(RemoteConfigCache, keys, values)
};

class FirebaseHandler : public Engine::Behaviour {
public:
    /// Does nothing but warn unless the service's file is among the streaming assets.
    void Init();

    bool AnalyticsInitialized() const { return analyticsInitialized; }
    /// This run's fetch has ended, well or not.
    bool RemoteConfigInitialized() const { return remoteConfigInitialized; }
    /// Nothing for an empty value too.
    std::optional<std::string> GetRemoteConfigValue(std::string_view key) const;

    /// The copy of the values in the preferences.
    static std::string RemoteConfigCacheJson();
    static void SetRemoteConfigCacheJson(std::string_view json);
    /// Takes the values from that copy, up to its first fault.
    void UpdateCache();

private:
    void OnDependenciesChecked(const IAppAnalyticsProvider::DependencyStatus& status);
    void OnFetched();
    void OnActivated();

    bool analyticsInitialized = false;
    bool remoteConfigInitialized = false;
    std::map<std::string, std::string, std::less<>> cache;
};

}  // namespace Morva::VexelSDK
