// The paths of the resources that the game loads by name.
#pragma once

#include <string_view>

namespace Game::ResourceC {

inline constexpr std::string_view CustomSceneManager = "CustomSceneManager";
inline constexpr std::string_view LoadingUI = "LoadingUI";
inline constexpr std::string_view ServiceProvider = "ServiceProvider";
inline constexpr std::string_view GlobalSettingsGameSettings = "GlobalSettings/GameSettings";
inline constexpr std::string_view GlobalSettingsGunSettings = "GlobalSettings/GunSettings";
inline constexpr std::string_view NULL_ComponentMask = "NULL-ComponentMask";

}  // namespace Game::ResourceC
