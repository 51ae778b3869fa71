// Calls into the classes of the Android platform.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/service.h"

namespace Engine {

/// An object on the other side; only the bridge that gave it out knows what the handle means.
struct AndroidObject {
    int handle = 0;
    bool operator==(const AndroidObject&) const = default;
};

/// An argument or a result: null, a string or an object.
using AndroidValue = std::variant<std::monostate, std::string, AndroidObject>;

/// Every call throws when it fails.
class AndroidBridge {
public:
    using Arguments = std::vector<AndroidValue>;

    virtual ~AndroidBridge() = default;

    virtual AndroidObject CurrentActivity() = 0;
    virtual AndroidValue Call(AndroidObject object, std::string_view method, const Arguments& arguments) = 0;
    virtual AndroidValue CallStatic(std::string_view className, std::string_view method,
                                    const Arguments& arguments) = 0;
};

class Android : public Service<Android> {
public:
    /// Starts with the desktop's bridge, whose every call throws that there is no Android here.
    Android();

    static AndroidBridge& Bridge() { return *Current().bridge; }

    /// A port, or a test, puts its own here.
    std::unique_ptr<AndroidBridge> bridge;
};

}  // namespace Engine
