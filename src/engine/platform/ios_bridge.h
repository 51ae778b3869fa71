// Asks the iOS platform for what only it knows.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/service.h"

namespace Engine {

class IOSBridge {
public:
    virtual ~IOSBridge() = default;

    /// Returns at once; `onAnswer` gets the identifier later, on the main thread. Throws when it cannot ask.
    virtual void RequestAdvertisingIdentifier(std::function<void(std::string identifier)> onAnswer) = 0;
};

class IOS : public Service<IOS> {
public:
    /// Starts with the desktop's bridge, whose every call throws that there is no iOS here.
    IOS();

    static IOSBridge& Bridge() { return *Current().bridge; }

    /// A port, or a test, puts its own here.
    std::unique_ptr<IOSBridge> bridge;
};

}  // namespace Engine
