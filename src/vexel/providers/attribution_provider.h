// What the SDK needs of a service that tells which campaign brought an install.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Morva::VexelSDK {

class IAttributionProvider {
public:
    enum class Environment { Sandbox, Production };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        bool verboseLog = false;
        std::string socialAppId;
    };

    struct Attribution {
        std::string network, campaign, adgroup, creative;
        std::optional<double> costAmount;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency, network, unit, placement;
    };

    virtual ~IAttributionProvider() = default;

    virtual void Start(const Config& config) = 0;
    /// The answer may come on any thread.
    virtual void GetAttribution(std::function<void(const Attribution&)> onAnswer) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Morva::VexelSDK
