// Flat-shaded triangles in main memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace Engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    float glow = 0;    // 0 is lit like anything else, 1 shows its colour whatever the light
    float tinted = 0;  // 1 when the renderer's tint multiplies the colour
};

struct Mesh {
    /// Adds a transformed copy. A `tint` is applied for good: the copy takes no other.
    void Append(const Mesh& other, const Mat4& matrix, const Color* tint = nullptr);
    Bounds ComputeBounds() const;
    /// The boxes around its triangles, one for each square of the grid x = k * spacing, z = k * spacing that holds
    /// the centre of any: a closer fit than one box for a mesh that is spread wide.
    std::vector<Bounds> ComputeBoundsBySquare(float spacing) const;
    /// Of all its triangles.
    float LongestEdge() const;

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // clockwise, seen from outside
};

/// Whether the matrix turns triangles inside out.
bool IsMirroring(const Mat4& matrix);

}  // namespace Engine
