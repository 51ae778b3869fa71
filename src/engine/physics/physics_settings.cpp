/*
 * Loads the physics settings over their defaults, then expands the per-layer lists into a
 * symmetric matrix of which layers collide.
 */
#include "engine/physics/physics_settings.h"

#include "engine/base/files.h"
#include "engine/reflect/serializer.h"
#include "engine/scene/content.h"

namespace Engine {

PhysicsSettings::PhysicsSettings() {
    const std::string path = "settings/physics.json";
    try {
        if (const std::optional<std::string> file = Content::FindFile(path)) {
            Deserialize(TypeOf<PhysicsSettings>(), this, Json::Parse(Files::ReadAll(*file)), {.strict = true});
        }
        BuildMatrix();
    } catch (const JsonError& error) {
        throw ContentError(path + ": " + error.what());
    }
}

void PhysicsSettings::BuildMatrix() {
    matrix.fill(LayerMask::All());
    for (const auto& [name, allowed] : collidesOnlyWith) {
        const int layer = ReadLayer(name);
        matrix[layer].bits &= allowed.bits;
        for (int other = 0; other < LayerCount; ++other) {
            // Clearing the mirrored bit keeps both rows in agreement. If layer 3 lists only 5, row
            // 3 keeps at most bit 5, and each row but 5 loses bit 3.
            if (!allowed.Contains(other)) matrix[other].bits &= ~(1u << layer);
        }
    }
}

}  // namespace Engine
