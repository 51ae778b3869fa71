// The open popups of a world, oldest first. One leaves the stack when it starts to close.
#pragma once

#include <span>

#include "morva/ecs/entity.h"

namespace Morva::UI {

struct PopupComp;

/// It holds at most 64, and is rebuilt when it is read after a change.
namespace PopupStack {

/// Start-up hook: installs the two hooks below, through which it hears of changes.
void Init();
void Assign(PopupComp& comp, PopupComp value);
void Reset(PopupComp& comp);

void UpdateStack(Ecs::World& world);

/// From the bottom up; good until the next call of any of these.
std::span<const Ecs::Entity> Iterate(Ecs::World& world);
inline int Count(Ecs::World& world) { return static_cast<int>(Iterate(world).size()); }
/// Throws for an index outside the stack.
Ecs::Entity GetAt(Ecs::World& world, int idx);
/// Entity::Null when there is none.
Ecs::Entity Topmost(Ecs::World& world);
bool IsTopmost(Ecs::Entity popupEntity);
/// The one directly below, or Entity::Null.
Ecs::Entity Before(Ecs::Entity popupEntity);

}  // namespace PopupStack
}  // namespace Morva::UI
