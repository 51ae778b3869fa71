/*
 * Keeps a sorted list of the entities that have a PopupComp, shared by the whole program and valid
 * for one world at a time. The pool hooks Assign and Reset only mark it dirty; the reading
 * functions go through UpdateStack, which queries and sorts again when the mark is set or another
 * world is asked for.
 */
#include "morva/ui/popup_stack.h"

#include "engine/scene/scene_manager.h"
#include "morva/ui/popup.h"

namespace Morva::UI::PopupStack {

using Ecs::Entity;
using Ecs::World;

namespace {

std::array<Entity, 64> popupStack;
int popupStackCount = 0;
int popupSpawnCounter = 0;
bool dirty = false;
const World* stackedWorld = nullptr;  // only ever compared

// Clearing stackedWorld forces a rebuild at the next read, even if a new world happens to lie at
// the old one's address.
void Forget() {
    popupStack.fill({});
    popupStackCount = 0;
    stackedWorld = nullptr;
}

}  // namespace

void Init() {
    Forget();
    popupSpawnCounter = 0;
    dirty = false;
    Ecs::ComponentPool<PopupComp>::Reset = Reset;
    Ecs::ComponentPool<PopupComp>::Assign = Assign;
    // A world goes with its scene, and runs no hook when it does.
    Engine::SceneManager::Current().sceneUnloaded.Add([](Engine::Scene&) { Forget(); });
}

void Assign(PopupComp& comp, PopupComp value) {
    // Whatever index the value brings is overwritten, so the popup assigned last sorts to the top.
    value.popupSpawnIdx = popupSpawnCounter++;
    dirty = true;
    comp = std::move(value);
}

void Reset(PopupComp& comp) {
    dirty = true;
    comp = {};
}

void UpdateStack(World& world) {
    // A popupSpawnIdx written directly does not set the mark, so the order would stay as it was.
    if (!dirty && stackedWorld == &world) return;
    dirty = false;
    stackedWorld = &world;
    popupStackCount = world.Q().Include<PopupComp>().GetEntities(popupStack);
    std::ranges::sort(std::span(popupStack).first(popupStackCount), {},
                      [](Entity popup) { return popup.GetComponent<PopupComp>().popupSpawnIdx; });
}

std::span<const Entity> Iterate(World& world) {
    UpdateStack(world);
    return std::span(popupStack).first(popupStackCount);
}

Entity GetAt(World& world, int idx) {
    if (idx < 0 || idx >= Count(world)) throw std::out_of_range("There is no popup " + std::to_string(idx));
    return popupStack[idx];
}

Entity Topmost(World& world) { return Count(world) > 0 ? Iterate(world).back() : Entity::Null; }

bool IsTopmost(Entity popupEntity) { return popupEntity.IsAlive() && popupEntity == Topmost(*popupEntity.world); }

Entity Before(Entity popupEntity) {
    if (!popupEntity.IsAlive()) return Entity::Null;
    const std::span<const Entity> stack = Iterate(*popupEntity.world);
    const auto found = std::ranges::find(stack, popupEntity);
    // The bottom popup has nothing below it, and one that is closing is no longer found; both give
    // Null.
    return found == stack.begin() || found == stack.end() ? Entity::Null : *std::prev(found);
}

}  // namespace Morva::UI::PopupStack
