// An integer of any size that can be saved.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/reflect/fields.h"

namespace Morva::Core {

struct BigNumber {
    using Integer = boost::multiprecision::cpp_int;

    BigNumber() = default;
    explicit BigNumber(Integer bigInteger) : serializedNumber(bigInteger.str()), value(std::move(bigInteger)) {}

    std::string serializedNumber;
    Integer value;
    ENGINE_FIELDS(BigNumber, serializedNumber)

    std::string ToString() const { return value.str(); }
    void OnBeforeSerialize() { serializedNumber = ToString(); }
    /// A text that is no decimal number gives 0.
    void OnAfterDeserialize();
};

}  // namespace Morva::Core
