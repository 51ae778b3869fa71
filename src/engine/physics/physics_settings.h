// Gravity and the collision matrix, from content/settings/physics.json.
#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/base/service.h"
#include "engine/reflect/fields.h"
#include "engine/scene/layers.h"

namespace Engine {

class PhysicsSettings : public Service<PhysicsSettings> {
public:
    /// Throws ContentError. Without the file, every layer collides with every other.
    PhysicsSettings();

    /// The layers that collide with this one.
    LayerMask CollidingWith(int layer) const { return matrix.at(layer); }

    Vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;

private:
    void BuildMatrix();

    /// A layer that is named here collides with the layers of its list alone; two layers must both agree.
    Named<LayerMask> collidesOnlyWith;
    std::array<LayerMask, LayerCount> matrix;

public:
    ENGINE_FIELDS(PhysicsSettings, gravity, queriesHitTriggers, collidesOnlyWith)
};

}  // namespace Engine
