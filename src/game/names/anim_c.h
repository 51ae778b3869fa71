// The names of animator parameters, layers and states, so that no other code spells or hashes one.
#pragma once

#include "engine/animation/animator_controller.h"

namespace Game::AnimC {

namespace Float {
// Each constant is the hash of the string on its right, worked out at compile time because a
// constexpr variable needs a constant initializer. The C++ name may be changed freely, but the
// string has to match the parameter in the animator controller.
inline constexpr int MovementX = Engine::AnimatorHash("MovementX");
inline constexpr int MovementY = Engine::AnimatorHash("MovementY");
inline constexpr int ReloadSpeedMultiplier = Engine::AnimatorHash("ReloadSpeedMultiplier");
inline constexpr int Forward = Engine::AnimatorHash("Forward");
inline constexpr int Turn = Engine::AnimatorHash("Turn");
// Trigger::Fire hashes the same string, so the two constants are equal. The namespace only tells
// the reader which kind of parameter is meant; both are plain ints, and the compiler accepts one
// for the other.
inline constexpr int Fire = Engine::AnimatorHash("Fire");
inline constexpr int InputMagnitude = Engine::AnimatorHash("InputMagnitude");
inline constexpr int Horizontal = Engine::AnimatorHash("Horizontal");
inline constexpr int Vertical = Engine::AnimatorHash("Vertical");
inline constexpr int RotateAngle = Engine::AnimatorHash("RotateAngle");
inline constexpr int HorAimAngle = Engine::AnimatorHash("HorAimAngle");
inline constexpr int VerAimAngle = Engine::AnimatorHash("VerAimAngle");
inline constexpr int Aim = Engine::AnimatorHash("Aim");
inline constexpr int WalkAngle = Engine::AnimatorHash("WalkAngle");
inline constexpr int Speed = Engine::AnimatorHash("Speed");
inline constexpr int WeaponNumber = Engine::AnimatorHash("WeaponNumber");
inline constexpr int InputAngle = Engine::AnimatorHash("InputAngle");
inline constexpr int WalkStartAngle = Engine::AnimatorHash("WalkStartAngle");
// Grouped as a float in spite of its "Is" prefix. Bool::isRightLegUp is a separate parameter with
// its own string.
inline constexpr int IsRightLegUpOrDownInWalkCycle = Engine::AnimatorHash("IsRightLegUpOrDownInWalkCycle");
inline constexpr int WalkStopAngle = Engine::AnimatorHash("WalkStopAngle");
}  // namespace Float

namespace Int {}

namespace Trigger {
// A hyphen cannot stand in a C++ identifier, so the constant has an underscore while the hashed
// string keeps the hyphen.
inline constexpr int Open_Close = Engine::AnimatorHash("Open-Close");
inline constexpr int Jump = Engine::AnimatorHash("Jump");
inline constexpr int Fire = Engine::AnimatorHash("Fire");
inline constexpr int Reload = Engine::AnimatorHash("Reload");
}  // namespace Trigger

namespace Bool {
// These are ids and not the flags' values. Testing such a constant in a condition says nothing
// about the animator; the id has to be passed to the animator to read or set the flag.
inline constexpr int Crouch = Engine::AnimatorHash("Crouch");
inline constexpr int OnAir = Engine::AnimatorHash("OnAir");
inline constexpr int OnGround = Engine::AnimatorHash("OnGround");
inline constexpr int Run = Engine::AnimatorHash("Run");
// The small first letter is part of the hashed string, unlike in the names around it.
inline constexpr int isRightLegUp = Engine::AnimatorHash("isRightLegUp");
inline constexpr int IsHit1 = Engine::AnimatorHash("IsHit1");
inline constexpr int IsHit2 = Engine::AnimatorHash("IsHit2");
inline constexpr int IsDead = Engine::AnimatorHash("IsDead");
inline constexpr int IsAware = Engine::AnimatorHash("IsAware");
inline constexpr int IsReload = Engine::AnimatorHash("IsReload");
inline constexpr int IsStopRU = Engine::AnimatorHash("IsStopRU");
inline constexpr int IsStopLU = Engine::AnimatorHash("IsStopLU");
inline constexpr int IsGrenade = Engine::AnimatorHash("IsGrenade");
inline constexpr int IsMelee = Engine::AnimatorHash("IsMelee");
// The id of a parameter. Layer::SwitchWeapon has the same identifier but is a layer index, and a
// mix-up of the two compiles.
inline constexpr int SwitchWeapon = Engine::AnimatorHash("SwitchWeapon");
inline constexpr int IsShoot = Engine::AnimatorHash("IsShoot");
inline constexpr int IsFalling = Engine::AnimatorHash("IsFalling");
}  // namespace Bool

/// Each controller numbers its own layers, so the indices repeat.
namespace Layer {
inline constexpr int Base_Layer = 0;
// Movement, AdditiveNoMask and AimOffsets are all 1, and UpperbodyMasked and Firing are both 2. An
// index therefore cannot be turned back into a name, and one switch statement cannot have two
// equal names as cases.
inline constexpr int Movement = 1;
inline constexpr int AdditiveNoMask = 1;
inline constexpr int UpperbodyMasked = 2;
inline constexpr int AimOffsets = 1;
inline constexpr int Firing = 2;
inline constexpr int Reloading = 3;
inline constexpr int SwitchWeapon = 4;
}  // namespace Layer

namespace StateName {
// A state is named by its full path: the layer, a dot, then the state. The underscore of the
// constant takes the place of the dot.
inline constexpr std::string_view UpperbodyMasked_Equip = "UpperbodyMasked.Equip";
inline constexpr std::string_view UpperbodyMasked_ShootOnce = "UpperbodyMasked.ShootOnce";
inline constexpr std::string_view UpperbodyMasked_Reload = "UpperbodyMasked.Reload";
inline constexpr std::string_view Movement_Death = "Movement.Death";
// In these names the first underscore stands for the space in "Base Layer" and the second one for
// the dot.
inline constexpr std::string_view Base_Layer_AimCursorUIShoot = "Base Layer.AimCursorUIShoot";
inline constexpr std::string_view Base_Layer_KillCountScale = "Base Layer.KillCountScale";
inline constexpr std::string_view Base_Layer_GunUpgrade = "Base Layer.GunUpgrade";
inline constexpr std::string_view Base_Layer_Switch = "Base Layer.Switch";
inline constexpr std::string_view Base_Layer_SwitchOff = "Base Layer.SwitchOff";
inline constexpr std::string_view Base_Layer_Attack = "Base Layer.Attack";
inline constexpr std::string_view Base_Layer_Run = "Base Layer.Run";
}  // namespace StateName

namespace StateHash {
// Built from the StateName constant of the same name, so the readable path and the id cannot drift
// apart. A new state needs its path there first.
inline constexpr int UpperbodyMasked_Equip = Engine::AnimatorHash(StateName::UpperbodyMasked_Equip);
inline constexpr int UpperbodyMasked_ShootOnce = Engine::AnimatorHash(StateName::UpperbodyMasked_ShootOnce);
inline constexpr int UpperbodyMasked_Reload = Engine::AnimatorHash(StateName::UpperbodyMasked_Reload);
inline constexpr int Movement_Death = Engine::AnimatorHash(StateName::Movement_Death);
inline constexpr int Base_Layer_AimCursorUIShoot = Engine::AnimatorHash(StateName::Base_Layer_AimCursorUIShoot);
inline constexpr int Base_Layer_KillCountScale = Engine::AnimatorHash(StateName::Base_Layer_KillCountScale);
// Played from the start by the header of a gun that has just been upgraded.
inline constexpr int Base_Layer_GunUpgrade = Engine::AnimatorHash(StateName::Base_Layer_GunUpgrade);
inline constexpr int Base_Layer_Switch = Engine::AnimatorHash(StateName::Base_Layer_Switch);
inline constexpr int Base_Layer_SwitchOff = Engine::AnimatorHash(StateName::Base_Layer_SwitchOff);
inline constexpr int Base_Layer_Attack = Engine::AnimatorHash(StateName::Base_Layer_Attack);
// Hashes the whole path "Base Layer.Run", so it means the state and not the parameter Bool::Run,
// which hashes "Run" alone.
inline constexpr int Base_Layer_Run = Engine::AnimatorHash(StateName::Base_Layer_Run);
}  // namespace StateHash

namespace Event {}

}  // namespace Game::AnimC
