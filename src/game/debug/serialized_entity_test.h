// Tries out a holder of any entity components, as an inspector would fill it.
#pragma once

#include <any>

#include "engine/scene/behaviour.h"

/// Component values of any type, in order.
struct SerializedEntity {
    std::vector<std::any> components;
};

class TestMono : public Engine::Behaviour {
public:
    SerializedEntity entity;
    std::vector<SerializedEntity> entities;

    /// Fills `entity` with a blank card and a blank damage boost, and lists it twice.
    void Test();
    ENGINE_FIELDS(TestMono, Test)
    static void Annotate(Engine::TypeInfo& type);
};
