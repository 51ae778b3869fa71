// The names of object tags.
#pragma once

#include <string_view>

namespace Game::TagC {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
// LayerC has a layer with the same text. An object's tag and its layer are separate properties, so
// neither constant should stand in for the other.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";

}  // namespace Game::TagC
