// The named values that go with an analytics event.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Morva::VexelSDK {

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace Morva::VexelSDK
