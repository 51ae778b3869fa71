#include "engine/reflect/object.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/reflect/releases.h"

namespace Engine {
namespace {

// These outlive an application on purpose: a reference left over from one must not match an object of the next.
uint32_t firstFreeSlot = 0;
int lastInstanceId = 0;
uint64_t releases = 0;
std::array<const void*, KeptReleases> lastReleased{};  // by the count of releases before each, round and round

}  // namespace

constinit ObjectRef::Slot ObjectRef::emptySlot;
constinit ObjectRef::Slot* ObjectRef::slots = &ObjectRef::emptySlot;

ObjectRef ObjectRef::Acquire(Object& object) {
    // Never freed, so that references in statics can be tested until the process ends.
    static std::vector<Slot>& table = *new std::vector<Slot>(1);
    if (firstFreeSlot == 0) {
        firstFreeSlot = static_cast<uint32_t>(table.size());
        table.emplace_back();
        slots = table.data();
    }
    ObjectRef ref;
    ref.index = firstFreeSlot;
    ref.generation = slots[ref.index].generation;
    slots[ref.index].object = &object;
    firstFreeSlot = slots[ref.index].nextFree;
    return ref;
}

void ObjectRef::Release() const {
    lastReleased[releases % KeptReleases] = slots[index].object;
    slots[index] = {.object = nullptr, .generation = generation + 1, .nextFree = firstFreeSlot};
    firstFreeSlot = index;
    ++releases;
}

uint64_t ObjectReleases() { return releases; }

const void* ReleasedObject(uint64_t release) {
    return release < releases && releases - release <= KeptReleases ? lastReleased[release % KeptReleases] : nullptr;
}

void ObjectRef::FailToReach(std::string_view typeName) const {
    throw std::logic_error(
        fmt::format("The {} that was used {}", typeName, index == 0 ? "is not set" : "is destroyed"));
}

Object::Object() : self(ObjectRef::Acquire(*this)), instanceId(++lastInstanceId) {}

}  // namespace Engine
