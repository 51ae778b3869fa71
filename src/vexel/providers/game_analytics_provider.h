// What the SDK needs of a service that follows players' progress.
#pragma once

#include <optional>
#include <string>

namespace Morva::VexelSDK {

/// Events may come before Initialize.
class IGameAnalyticsProvider {
public:
    enum class Progression { Start, Fail, Complete };

    virtual ~IGameAnalyticsProvider() = default;

    /// For every platform that the service knows.
    virtual void SetBuildVersion(const std::string& version) = 0;
    virtual void Initialize() = 0;
    /// Whether Initialize has been called.
    virtual bool Initialized() const = 0;
    /// Has the service listen to the ads service by itself.
    virtual void SubscribeAdImpressions() = 0;

    virtual void NewProgressionEvent(Progression status, const std::string& level) = 0;
    virtual void NewDesignEvent(const std::string& eventId, std::optional<float> value) = 0;
};

}  // namespace Morva::VexelSDK
