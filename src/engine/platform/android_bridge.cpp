/*
 * Gives Android a bridge from the start, so that Bridge() has an object to refer to until another
 * is put in.
 */
#include "engine/platform/android_bridge.h"

#include <stdexcept>

namespace Engine {
namespace {

class AbsentBridge final : public AndroidBridge {
public:
    AndroidObject CurrentActivity() override { Fail(); }
    AndroidValue Call(AndroidObject, std::string_view, const Arguments&) override { Fail(); }
    AndroidValue CallStatic(std::string_view, std::string_view, const Arguments&) override { Fail(); }

private:
    // Being noreturn, it lets the overrides above end without a value.
    [[noreturn]] static void Fail() { throw std::runtime_error("This platform has no Android classes"); }
};

}  // namespace

Android::Android() : bridge(std::make_unique<AbsentBridge>()) {}

}  // namespace Engine
