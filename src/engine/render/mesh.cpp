/*
 * Merges triangle meshes under a transform and measures the result. Append grows one vertex array
 * and one index array, so that many copies become a single mesh; the measuring methods only read
 * them. ComputeBounds goes by the vertices, while ComputeBoundsBySquare and LongestEdge go by the
 * indices, so a vertex that no triangle uses counts only in the first.
 */
#include "engine/render/mesh.h"

#include <map>

namespace Engine {

// The sign of the determinant: a scale of (-1, 1, 1) gives -1 and mirrors, while (-1, -1, 1) gives
// 1 and is a mere half turn. A flattening matrix gives 0 and counts as not mirroring.
bool IsMirroring(const Mat4& matrix) {
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, const Color* tint) {
    const bool mirroring = IsMirroring(matrix);
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // The cofactors keep normals upright under an uneven scale, and exist for a flattening one too.
    const glm::mat3 normalMatrix =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirroring ? -1.0f : 1.0f);

    const auto first = static_cast<uint32_t>(vertices.size());
    // `other` must not be this mesh, since growing `vertices` would invalidate the loop over it.
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        if (tint && vertex.tinted > 0) {
            vertex.color = vertex.color * *tint;
            vertex.tinted = 0;
        }
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        const uint32_t a = first + other.indices[i], b = first + other.indices[i + 1], c = first + other.indices[i + 2];
        // A mirror reverses the winding, so swapping two corners makes the triangle clockwise
        // again.
        indices.insert(indices.end(), {a, mirroring ? c : b, mirroring ? b : c});
    }
}

Bounds Mesh::ComputeBounds() const {
    if (vertices.empty()) return {};
    Vec3 min = vertices.front().position, max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

std::vector<Bounds> Mesh::ComputeBoundsBySquare(float spacing) const {
    std::map<std::pair<int, int>, std::pair<Vec3, Vec3>> squares;  // the least and greatest corners
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec3 min = vertices[indices[i]].position, max = min;
        for (size_t corner = 1; corner < 3; ++corner) {
            min = glm::min(min, vertices[indices[i + corner]].position);
            max = glm::max(max, vertices[indices[i + corner]].position);
        }
        const Vec3 center = (min + max) * 0.5f;
        // The floor matters below zero: with a spacing of 10, x = -3 belongs to square -1, but a
        // bare cast would put it in square 0.
        const std::pair square(static_cast<int>(std::floor(center.x / spacing)),
                               static_cast<int>(std::floor(center.z / spacing)));
        const auto [found, added] = squares.try_emplace(square, min, max);
        found->second = {glm::min(found->second.first, min), glm::max(found->second.second, max)};
    }
    std::vector<Bounds> bounds;
    bounds.reserve(squares.size());
    for (const auto& [square, corners] : squares) bounds.push_back(Bounds::FromMinMax(corners.first, corners.second));
    return bounds;
}

float Mesh::LongestEdge() const {
    float longest = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec3 from = vertices[indices[i + corner]].position;
            const Vec3 to = vertices[indices[i + (corner + 1) % 3]].position;
            // Squared lengths order the same way, so one root at the end is enough.
            longest = std::max(longest, SqrLength(to - from));
        }
    }
    return std::sqrt(longest);
}

}  // namespace Engine
