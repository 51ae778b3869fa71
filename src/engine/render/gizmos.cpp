/*
 * Records coloured lines and triangles in the current scene's gizmo sketch. Each shape is broken
 * down into DrawLine calls or a triangle list, and the points are taken through the sketch's
 * matrix and given its color as they are added. A later SetColor or SetMatrix therefore leaves
 * earlier marks alone.
 */
#include "engine/render/gizmos.h"

#include "engine/render/primitive.h"
#include "engine/render/render_scene.h"

namespace Engine::Gizmos {
namespace {

constexpr int CircleSegments = 24;

GizmoSketch& Sketch() { return RenderScene::Current().gizmos; }

Vec3 ToWorld(Vec3 point) { return Sketch().matrix * Vec4(point, 1); }

void DrawSolid(PrimitiveShape shape, Vec3 center, Vec3 size) {
    Primitive solid;
    solid.shape = shape;
    solid.size = glm::abs(size);
    RandomGenerator random;
    const Mesh mesh = solid.BuildShape({}, random);
    // The indices are unrolled, so that every three entries of the sketch make one triangle.
    for (const uint32_t index : mesh.indices) {
        const MeshVertex& vertex = mesh.vertices[index];
        // Just enough shading to tell the faces apart.
        const float light = 0.8f + glm::dot(vertex.normal, Vec3(0.07f, 0.18f, 0));
        Sketch().triangles.push_back({ToWorld(center + vertex.position), GetColor() * Color{light, light, light}});
    }
}

}  // namespace

Color GetColor() { return Sketch().color; }
void SetColor(Color color) { Sketch().color = color; }
Mat4 GetMatrix() { return Sketch().matrix; }
void SetMatrix(const Mat4& matrix) { Sketch().matrix = matrix; }

void DrawLine(Vec3 from, Vec3 to) {
    for (const Vec3& end : {from, to}) Sketch().lines.push_back({ToWorld(end), GetColor()});
}

void DrawCube(Vec3 center, Vec3 size) { DrawSolid(PrimitiveShape::Box, center, size); }

void DrawSphere(Vec3 center, float radius) { DrawSolid(PrimitiveShape::Sphere, center, Vec3(2 * radius)); }

void DrawWireCube(Vec3 center, Vec3 size) {
    // Bits 0, 1 and 2 choose the high side in x, y and z: 5 is the corner at +x, -y, +z.
    const auto corner = [&](int bits) { return center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size; };
    for (int from = 0; from < 8; ++from) {
        for (const int axisBit : {1, 2, 4}) {
            // Drawing only from the clear to the set bit gives each of the 12 edges once: corner 5
            // draws just the edge to 7.
            if (!(from & axisBit)) DrawLine(corner(from), corner(from | axisBit));
        }
    }
}

void DrawWireSphere(Vec3 center, float radius) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int step) {
            const float angle = 2 * Pi * static_cast<float>(step) / CircleSegments;
            Vec3 onCircle = center;
            onCircle[axis] += radius * std::cos(angle);
            // The three rounds give circles in the xy, yz and zx planes, each of 24 steps of 15
            // degrees.
            onCircle[(axis + 1) % 3] += radius * std::sin(angle);
            return onCircle;
        };
        for (int step = 0; step < CircleSegments; ++step) DrawLine(point(step), point(step + 1));
    }
}

}  // namespace Engine::Gizmos
