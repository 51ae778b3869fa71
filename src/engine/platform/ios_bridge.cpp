/*
 * Gives a new IOS service a bridge that throws on a request, until something else is put in its
 * place.
 */
#include "engine/platform/ios_bridge.h"

#include <stdexcept>

namespace Engine {
namespace {

class AbsentBridge final : public IOSBridge {
public:
    void RequestAdvertisingIdentifier(std::function<void(std::string)>) override {
        throw std::runtime_error("This platform has no iOS services");
    }
};

}  // namespace

IOS::IOS() : bridge(std::make_unique<AbsentBridge>()) {}

}  // namespace Engine
