// The name of a C++ type, at compile time.
#pragma once

#include <string_view>

namespace Engine {

/// With its namespaces: "Game::Enemy::HealthBarUIComp".
template <class T>
constexpr std::string_view FullTypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find("T = ") + 4;
    const size_t semicolon = signature.find(';', start);
    return signature.substr(start, (semicolon != std::string_view::npos ? semicolon : signature.size() - 1) - start);
}

/// Without its namespaces: "HealthBarUIComp".
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view full = FullTypeName<T>();
    const size_t scope = full.substr(0, full.find('<')).rfind("::");
    return scope == std::string_view::npos ? full : full.substr(scope + 2);
}

}  // namespace Engine
