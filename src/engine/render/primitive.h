// One entry of a model file: a shape, a group of entries, or another model. docs/drawing.md explains each field.
#pragma once

#include "engine/base/random.h"
#include "engine/reflect/type_of.h"
#include "engine/render/mesh.h"

namespace Engine {

class Model;

enum class PrimitiveShape { Box, Wedge, Cylinder, Cone, Sphere, Quad, Disc };
ENGINE_ENUM(PrimitiveShape, Box, Wedge, Cylinder, Cone, Sphere, Quad, Disc)

enum class Facing { Up, Down, Right, Left, Forward, Back };
ENGINE_ENUM(Facing, Up, Down, Right, Left, Forward, Back)

struct Repeat {
    int count = 1;
    Vec3 offset;
    Vec3 turn;  // Euler angles, about the origin of the enclosing group

    ENGINE_FIELDS(Repeat, count, offset, turn)
};

/// In JSON one Repeat or an array of them, each of which repeats what those before it made.
struct RepeatList {
    void ReadJson(const Json& json);
    Json WriteJson() const;

    std::vector<Repeat> steps;
};

/// What an entry takes from its group unless it says otherwise.
struct PrimitiveStyle {
    std::optional<Color> color;
    std::optional<float> glow;
    std::optional<bool> tinted;
    std::optional<float> shade;
    std::optional<float> vary;
    std::optional<int> material;
    std::optional<std::string> bone;

    PrimitiveStyle Inheriting(const PrimitiveStyle& group) const;

    ENGINE_FIELDS(PrimitiveStyle, color, glow, tinted, shade, vary, material, bone)
};

struct Primitive : PrimitiveStyle {
    /// The triangles of the shape, at its size and around the origin. `random` varies the brightness of the faces.
    Mesh BuildShape(const PrimitiveStyle& style, RandomGenerator& random) const;
    void OnAfterDeserialize() const;

    PrimitiveShape shape = PrimitiveShape::Box;
    Vec3 position;
    std::optional<Vec3> base;
    Quat rotation;
    Vec3 size{1};
    Vec2 taper{1};
    Vec2 shift;
    float bevel = 0;
    int segments = 8;
    Facing facing = Facing::Up;
    std::optional<Color> endColor;

    RepeatList repeat;
    bool mirror = false;
    std::vector<Primitive> parts;
    Ref<Model> model;
    std::string only;

    ENGINE_DERIVED_FIELDS(Primitive, PrimitiveStyle, shape, position, base, rotation, size, taper, shift, bevel,
                          segments, facing, endColor, repeat, mirror, parts, model, only)
};

}  // namespace Engine
