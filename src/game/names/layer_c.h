// The names of the layers of scene objects, and their numbers.
#pragma once

#include "engine/scene/layers.h"

namespace Game::LayerC {

/// Looked up when it is first read; -1 for a layer that the project lacks.
template <const std::string_view& Name>
struct Index {
    operator int() const {
        static const int index = Engine::NameToLayer(Name);
        return index;
    }
};

inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view TransparentFX = "TransparentFX";
inline constexpr std::string_view Ignore_Raycast = "Ignore Raycast";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view EnemyRagdoll = "EnemyRagdoll";
inline constexpr std::string_view PlayerObstacle = "PlayerObstacle";

inline constexpr Index<Default> DefaultLayer;
inline constexpr Index<TransparentFX> TransparentFXLayer;
inline constexpr Index<Ignore_Raycast> Ignore_RaycastLayer;
inline constexpr Index<Player> PlayerLayer;
inline constexpr Index<Water> WaterLayer;
inline constexpr Index<UI> UILayer;
inline constexpr Index<Enemy> EnemyLayer;
inline constexpr Index<EnemyRagdoll> EnemyRagdollLayer;
inline constexpr Index<PlayerObstacle> PlayerObstacleLayer;

}  // namespace Game::LayerC
