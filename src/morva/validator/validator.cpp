/*
 * Writes an exception and the chain of those nested in it as indented text, outermost first.
 */
#include "morva/validator/validator.h"

#include <cxxabi.h>
#include <fmt/core.h>

namespace Morva::Validator::ExceptionFormatter {
namespace {

std::string FullTypeName(const std::exception& e) {
    // The demangler allocates its result with malloc, hence std::free. It gives null on failure,
    // and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : typeid(e).name();
}

}  // namespace

std::string FormatException(const std::exception& e) {
    std::string text = "Exception Details:\n" + std::string(50, '-') + "\n";
    AppendExceptionDetails(text, e, 0);
    return text;
}

void AppendExceptionDetails(std::string& sb, const std::exception& e, int indentLevel) {
    const std::string indent(static_cast<size_t>(4 * indentLevel), ' ');
    sb += fmt::format("{0}Type: {1}\n{0}Message: {2}\n{0}Source: \n{0}Stack Trace: \n", indent, FullTypeName(e),
                      e.what());
    try {
        // Throws only if the exception carries another one, so the recursion ends at the
        // innermost. Each level adds four spaces: the second nested exception is indented by
        // eight.
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        sb += indent + "Inner Exception:\n";
        AppendExceptionDetails(sb, inner, indentLevel + 1);
    }
}

}  // namespace Morva::Validator::ExceptionFormatter
