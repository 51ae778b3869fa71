// Checks of authored content, for tools and tests; the running game makes none.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::Validator {

/// What a validation hook returns: the fault, or nothing. A hook is a method in a component's field list whose name is
/// "CH_Validate" or starts with "Validate_".
using Problem = std::optional<std::string>;

/// Marker: the field may stay empty.
struct Validator_CanBeNullAttribute {};

/// On a template that scenes must not override.
struct Validator_ImmutablePrefab : Engine::Behaviour {};

namespace ExceptionFormatter {

std::string FormatException(const std::exception& e);
/// Follows nested exceptions. An exception knows neither its source nor its stack, so those two lines stay empty.
void AppendExceptionDetails(std::string& sb, const std::exception& e, int indentLevel);

}  // namespace ExceptionFormatter
}  // namespace Morva::Validator
