// What the SDK needs of a service for app analytics, crash reports and remote configuration.
#pragma once

#include <functional>

#include "vexel/providers/event_parameters.h"

namespace Morva::VexelSDK {

/// The callbacks may come on any thread, and come after a failure too.
class IAppAnalyticsProvider {
public:
    struct DependencyStatus {
        bool available = false;
        std::string name;
    };

    struct AppDescription {
        std::string name, appId, projectId;
    };

    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAppAnalyticsProvider() = default;

    virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> onEnd) = 0;
    virtual AppDescription DefaultApp() const = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

    /// Values that were fetched within that many seconds are not fetched again.
    virtual void FetchRemoteConfig(int cacheExpirationSeconds, std::function<void()> onEnd) = 0;
    virtual void ActivateRemoteConfig(std::function<void()> onEnd) = 0;
    virtual Values ActiveRemoteValues() const = 0;
};

}  // namespace Morva::VexelSDK
