// What the SDK needs of a social network's app events.
#pragma once

#include <functional>

#include "vexel/providers/event_parameters.h"

namespace Morva::VexelSDK {

class ISocialProvider {
public:
    virtual ~ISocialProvider() = default;

    /// The callback comes on the main thread, whether it worked or not.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    /// From the service's own settings.
    virtual std::string AppId() const = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) = 0;
};

}  // namespace Morva::VexelSDK
