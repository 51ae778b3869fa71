/*
 * Starts Firebase step by step and keeps a local copy of its remote settings. Init checks the
 * dependencies, then the settings are fetched, activated and stored, each step being called back
 * when the one before is done. The values pass through a JSON text in the preferences into the map
 * that GetRemoteConfigValue reads.
 */
#include "vexel/device/firebase_handler.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/serializer.h"
#include "engine/scene/content.h"
#include "vexel/providers/providers.h"

namespace Morva::VexelSDK {

using namespace Engine;

namespace {

constexpr std::string_view CacheKey = "vexel_firebase_remote_config_cache";

IAppAnalyticsProvider& Service() { return *Providers::Get().appAnalytics; }

/// A callback for any thread, which goes on with the method on the main one.
template <class... Args>
auto ContinueWith(Ref<FirebaseHandler> handler, void (FirebaseHandler::*method)(Args...)) {
    // The arguments are captured by value, since the posted call runs after the callback has
    // returned.
    return [=](Args... args) {
        MainThread::Post([=] {
            // The handler may be gone by the time the main thread gets here; the step is then
            // dropped, and the chain ends.
            if (handler) (*handler.*method)(args...);
        });
    };
}

}  // namespace

void FirebaseHandler::Init() {
    // Without the file the chain never starts, and neither of the two initialized flags is set.
    if (!StreamingAssets::Find("google-services-desktop.json")) {
        return Log::Warning(
            "[Vexel] google-services-desktop.json file not found in StreamingAssets. Firebase will not be "
            "initialized.");
    }
    Service().CheckAndFixDependencies(ContinueWith(this, &FirebaseHandler::OnDependenciesChecked));
}

void FirebaseHandler::OnDependenciesChecked(const IAppAnalyticsProvider::DependencyStatus& status) {
    Service().SetAnalyticsCollectionEnabled(true);
    // On failure the chain stops here, so no settings are fetched.
    if (!status.available) return Log::Error("[Vexel] Could not resolve all Firebase dependencies: {}", status.name);

    const IAppAnalyticsProvider::AppDescription app = Service().DefaultApp();
    Log::Info("[Vexel] Firebase Initialized {} {} {}", app.name, app.appId, app.projectId);
    Service().SetReportUncaughtExceptionsAsFatal(true);
    analyticsInitialized = true;
    Service().FetchRemoteConfig(0, ContinueWith(this, &FirebaseHandler::OnFetched));
}

void FirebaseHandler::OnFetched() {
    Service().ActivateRemoteConfig([goOn = ContinueWith(this, &FirebaseHandler::OnActivated)] {
        Log::Info("[FirebaseRemoteConfigHandler] Initialized");
        goOn();
    });
}

void FirebaseHandler::OnActivated() {
    RemoteConfigCache copy;
    for (const auto& [key, value] : Service().ActiveRemoteValues()) {
        copy.keys.push_back(key);
        copy.values.push_back(value);
    }
    SetRemoteConfigCacheJson(ToJson(copy));
    // Reads back the text just stored, so that fresh and stored settings are loaded by the same
    // code.
    UpdateCache();
    // Set last, after the attempt to load the new values into the map.
    remoteConfigInitialized = true;
}

std::optional<std::string> FirebaseHandler::GetRemoteConfigValue(std::string_view key) const {
    const auto found = cache.find(key);
    // An empty value is treated like a missing key.
    return found == cache.end() || found->second.empty() ? std::nullopt : std::optional(found->second);
}

std::string FirebaseHandler::RemoteConfigCacheJson() { return Preferences::GetString(CacheKey); }
void FirebaseHandler::SetRemoteConfigCacheJson(std::string_view json) { Preferences::SetString(CacheKey, json); }

void FirebaseHandler::UpdateCache() {
    const std::string json = RemoteConfigCacheJson();
    // With nothing stored, the map keeps what it has.
    if (json.empty()) return;
    cache.clear();
    try {
        const auto copy = FromJson<RemoteConfigCache>(json);
        for (size_t i = 0; i < copy.keys.size(); ++i) {
            // The pairs before a fault stay in the map: with keys a and b but one value, a is kept
            // and b is reported.
            if (i >= copy.values.size()) throw JsonError("there are fewer values than keys");
            if (!cache.emplace(copy.keys[i], copy.values[i]).second) throw JsonError("a key is there twice");
        }
        Log::Info("[FirebaseRemoteConfigHandler] Loading cache from json");
    } catch (const JsonError& error) {
        Log::Error("[FirebaseRemoteConfigHandler] Failed to parse cache json {}", error.what());
    }
}

}  // namespace Morva::VexelSDK
