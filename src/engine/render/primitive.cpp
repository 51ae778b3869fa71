/*
 * Turns one primitive into a coloured triangle mesh. Solids are built as a stack of level outlines
 * in the unit cube, which are then tapered, shifted and scaled, capped at both ends and joined by
 * side faces; quads and discs are a single outline turned to its facing. Both go through AddFace,
 * which drops degenerate faces and settles the winding, and Paint colours the vertices last. The
 * rest reads and checks the JSON values that the building relies on.
 */
#include "engine/render/primitive.h"

#include "engine/reflect/serializer.h"

namespace Engine {
namespace {

constexpr float DefaultShade = 0.14f;
constexpr float DefaultVary = 0.02f;
constexpr int MaxSegments = 64;
constexpr int MaxRepeats = 1000;

using Polygon = std::vector<Vec3>;

/// Level, one metre across, and with a flat side toward +Z.
Polygon Circle(int segments) {
    // The half step puts the middle of an edge, not a corner, on +Z: four segments give corners at
    // 45, 135, 225 and 315 degrees.
    Polygon circle;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        circle.emplace_back(std::sin(angle) / 2, 0, std::cos(angle) / 2);
    }
    return circle;
}

/// Level; `cut` is taken off each corner.
Polygon Rectangle(Vec2 half, Vec2 cut) {
    // There are eight points even without a cut, when they coincide in pairs, so that outlines
    // with and without cut corners can be joined point by point. AddFace removes the doubles.
    const Vec2 inner = half - cut;
    return {{inner.x, 0, half.y},   {half.x, 0, inner.y},   {half.x, 0, -inner.y}, {inner.x, 0, -half.y},
            {-inner.x, 0, -half.y}, {-half.x, 0, -inner.y}, {-half.x, 0, inner.y}, {-inner.x, 0, half.y}};
}

Polygon Raised(Polygon ring, float height, float scale = 1) {
    for (Vec3& point : ring) point = {point.x * scale, height, point.z * scale};
    return ring;
}

/// The level outlines of a solid from bottom to top, inside the unit cube.
std::vector<Polygon> UnitRings(const Primitive& solid) {
    if (solid.shape == PrimitiveShape::Sphere) {
        // Eight segments make 4 bands and so 5 rings, the first and last of which are the poles.
        const int bands = std::max(2, (solid.segments + 1) / 2);
        std::vector<Polygon> rings;
        for (int i = 0; i <= bands; ++i) {
            const float angle = Pi * static_cast<float>(i) / static_cast<float>(bands);
            // The poles get a scale of exactly 0, since the sine of a rounded Pi is not quite
            // zero.
            rings.push_back(Raised(Circle(solid.segments), -std::cos(angle) / 2, i % bands ? std::sin(angle) : 0));
        }
        return rings;
    }
    const bool round = solid.shape == PrimitiveShape::Cylinder || solid.shape == PrimitiveShape::Cone;
    // The bevel becomes a share of each side, because the rings are scaled to full size later: 0.1
    // on a side of 2 is 0.05. The limit of 0.49 keeps opposite cuts from meeting.
    const Vec3 cut = glm::min(solid.bevel / glm::max(solid.size, 1e-4f), 0.49f);
    const Vec2 levelCut(cut.x, cut.z);
    const Polygon side = round ? Circle(solid.segments) : Rectangle(Vec2(0.5f), levelCut);
    if (solid.bevel <= 0) return {Raised(side, -0.5f), Raised(side, 0.5f)};
    // Scaling a radius of 0.5 by 1 - 2 * cut takes off just `cut`, as the rectangle's smaller half
    // size does.
    const Polygon cap = round ? Raised(side, 0, 1 - 2 * cut.x) : Rectangle(0.5f - levelCut, Vec2(0));
    return {Raised(cap, -0.5f), Raised(side, cut.y - 0.5f), Raised(side, 0.5f - cut.y), Raised(cap, 0.5f)};
}

/// The same tapered, shifted and at full size.
std::vector<Polygon> Rings(const Primitive& solid) {
    Vec2 taper = solid.shape == PrimitiveShape::Cone ? Vec2(0) : solid.taper;
    Vec2 shift = solid.shift;
    if (solid.shape == PrimitiveShape::Wedge) {
        // The top closes to a line and moves forward by half the depth, so it ends right above the
        // +Z edge of the base and that side stands upright.
        taper.y = 0;
        shift.y += solid.size.z / 2;
    }
    std::vector<Polygon> rings = UnitRings(solid);
    for (Polygon& ring : rings) {
        for (Vec3& point : ring) {
            // Runs from 0 at the base, which stays in place, to 1 at the top. A taper of 0.5 gives
            // a scale of 0.75 halfway up.
            const float height = point.y + 0.5f;
            const Vec2 scale = Lerp(Vec2(1), taper, height);
            point = point * solid.size * Vec3(scale.x, 1, scale.y) + Vec3(shift.x, 0, shift.y) * height;
        }
    }
    return rings;
}

Vec3 Mean(const Polygon& points) {
    Vec3 sum;
    for (const Vec3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

/// Adds a convex face that looks along `outward`, unless it has no area.
void AddFace(Mesh& mesh, Polygon face, Vec3 outward) {
    const auto coincide = [](Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-12f; };
    face.erase(std::unique(face.begin(), face.end(), coincide), face.end());
    // std::unique compares neighbours only, so the last point is checked against the first here.
    if (coincide(face.front(), face.back())) face.pop_back();
    if (face.size() < 3) return;

    Vec3 normal;
    // The sum over the fan is a normal whose length is twice the area, so a length near zero means
    // there is no face.
    for (size_t i = 2; i < face.size(); ++i) normal += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
    if (SqrLength(normal) < 1e-18f) return;
    if (glm::dot(normal, outward) < 0) {
        // The corners are reversed along with the normal, so that winding and normal agree
        // whatever order the caller gave.
        std::ranges::reverse(face);
        normal = -normal;
    }
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // Faces share no vertices, which gives each its own normal. A quad adds 4 vertices and the
    // triangles 0, 1, 2 and 0, 2, 3.
    for (const Vec3& corner : face) mesh.vertices.push_back({corner, glm::normalize(normal)});
    for (uint32_t i = 2; i < face.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

Mesh BuildSolid(const Primitive& solid) {
    const std::vector<Polygon> rings = Rings(solid);
    // A point in the middle of the solid; the direction from it to a side face's centre tells
    // AddFace which way is out.
    const Vec3 inside = (Mean(rings.front()) + Mean(rings.back())) / 2.0f;
    Mesh mesh;
    AddFace(mesh, rings.front(), -Axis::Up);
    AddFace(mesh, rings.back(), Axis::Up);
    for (size_t level = 1; level < rings.size(); ++level) {
        const Polygon &lower = rings[level - 1], &upper = rings[level];
        for (size_t i = 0; i < lower.size(); ++i) {
            const size_t next = (i + 1) % lower.size();
            // Where the upper ring has shrunk to a point, as at the tip of a cone, two corners
            // coincide and AddFace leaves a triangle.
            const Polygon face{lower[i], lower[next], upper[next], upper[i]};
            AddFace(mesh, face, Mean(face) - inside);
        }
    }
    return mesh;
}

Mesh BuildFlat(const Primitive& flat) {
    constexpr Vec3 Normals[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};  // by Facing
    const Vec3 normal = Normals[static_cast<int>(flat.facing)];
    const bool disc = flat.shape == PrimitiveShape::Disc;
    Polygon outline = disc ? Circle(flat.segments) : Rectangle(Vec2(0.5f), Vec2(0));
    for (Vec3& point : outline) {
        // The outline starts level, and a swap stands it upright to face X or Z. Its extent along
        // the normal is 0, so the size in that direction has no effect.
        if (normal.x != 0) std::swap(point.x, point.y);
        if (normal.z != 0) std::swap(point.z, point.y);
        point *= flat.size;
    }
    Mesh mesh;
    if (disc && flat.endColor) {
        // A gradient from the centre needs a vertex there.
        for (size_t i = 0; i < outline.size(); ++i) {
            AddFace(mesh, {Vec3(0), outline[i], outline[(i + 1) % outline.size()]}, normal);
        }
    } else {
        AddFace(mesh, outline, normal);
    }
    return mesh;
}

/// 0 where a shape has its `color`, 1 where it has its `endColor`.
float GradientAt(const Primitive& primitive, Vec3 point) {
    // The exact comparison works because BuildFlat puts the centre vertex at exactly zero.
    if (primitive.shape == PrimitiveShape::Disc) return point == Vec3(0) ? 0.0f : 1.0f;
    const bool lying = primitive.facing == Facing::Up || primitive.facing == Facing::Down;
    const int axis = primitive.shape == PrimitiveShape::Quad && lying ? 2 : 1;
    // With a size of 2, -1 gives 0 and 1 gives 1. The gradient follows the shape's own axes,
    // unlike the shading in Paint.
    return point[axis] / std::max(primitive.size[axis], 1e-4f) + 0.5f;
}

void Paint(Mesh& mesh, const Primitive& primitive, const PrimitiveStyle& style, float shade, RandomGenerator& random) {
    const Color color = style.color.value_or(Colors::White);
    const float vary = style.vary.value_or(DefaultVary);
    // Shading darkens toward the ground, however the shape is turned.
    const Vec3 up = Inverse(primitive.rotation) * Axis::Up;
    // The extent of the turned box along the world's up: a size of (1, 2, 1) gives 2 upright and 1
    // on its side.
    const float height = std::max(glm::dot(glm::abs(up), primitive.size), 1e-4f);
    Vec3 faceNormal;
    float faceBrightness = 1;
    for (MeshVertex& vertex : mesh.vertices) {
        // Draws a new brightness only when the normal changes, so the corners of a face match and
        // so do the triangles of a disc's gradient.
        if (SqrLength(std::exchange(faceNormal, vertex.normal) - vertex.normal) > 1e-6f)
            faceBrightness = 1 + random.Range(-vary, vary);
        // At the lowest point the full shade is taken off, at the top none: a shade of 0.14 gives
        // 0.86 and 1.
        const float brightness = faceBrightness * (1 - shade * Clamp01(0.5f - glm::dot(vertex.position, up) / height));
        vertex.color = Lerp(color, primitive.endColor.value_or(color), GradientAt(primitive, vertex.position)) *
                       Color{brightness, brightness, brightness};
        vertex.glow = style.glow.value_or(0);
        vertex.tinted = style.tinted.value_or(false) ? 1 : 0;
    }
}

}  // namespace

void RepeatList::ReadJson(const Json& json) {
    // A lone object is wrapped into an array of one, so both forms are read the same way.
    Deserialize(TypeOf<std::vector<Repeat>>(), &steps, json.IsArray() ? json : Json(Json::Array{json}),
                {.strict = true});
    for (const Repeat& step : steps) {
        if (step.count < 1 || step.count > MaxRepeats)
            throw JsonError("a count runs from 1 to " + std::to_string(MaxRepeats));
    }
}

Json RepeatList::WriteJson() const {
    std::vector<Repeat> copy = steps;
    return Serialize(TypeOf<std::vector<Repeat>>(), &copy);
}

PrimitiveStyle PrimitiveStyle::Inheriting(const PrimitiveStyle& group) const {
    // What counts is whether a field is set, not its value: an entry's glow of 0 wins over its
    // group's glow of 1.
    const auto either = [&](auto field) { return this->*field ? this->*field : group.*field; };
    using Style = PrimitiveStyle;
    return {either(&Style::color), either(&Style::glow),     either(&Style::tinted), either(&Style::shade),
            either(&Style::vary),  either(&Style::material), either(&Style::bone)};
}

Mesh Primitive::BuildShape(const PrimitiveStyle& style, RandomGenerator& random) const {
    const bool flat = shape == PrimitiveShape::Quad || shape == PrimitiveShape::Disc;
    Mesh mesh = flat ? BuildFlat(*this) : BuildSolid(*this);
    // Flat shapes get no shading toward the ground, even if the style asks for it. Colours come
    // from `style`, not from the primitive's own fields.
    Paint(mesh, *this, style, flat ? 0 : style.shade.value_or(DefaultShade), random);
    return mesh;
}

void Primitive::OnAfterDeserialize() const {
    // Fewer than three segments enclose no area.
    if (segments < 3 || segments > MaxSegments)
        throw JsonError("segments run from 3 to " + std::to_string(MaxSegments));
    if (std::min({size.x, size.y, size.z}) < 0) throw JsonError("a size cannot be negative");
    if (material.value_or(0) < 0) throw JsonError("a material's index cannot be negative");
    // BuildFlat uses the facing as an index into its table of normals.
    if (facing < Facing::Up || facing > Facing::Back) throw JsonError("there is no such facing");
}

}  // namespace Engine
