#include "engine/render/passes/mesh_queue.h"

#include <glm/matrix.hpp>

namespace Engine {
namespace {

constexpr GLuint FirstInstanceAttribute = 4;
/// A driver that draws on the processor draws nothing of a frame until it is flushed, and prepares each triangle on
/// the calling thread: handed over in parts, its threads draw one part while the next is prepared. Each part ends
/// with all of them waiting for the slowest, so after a small first part each is twice the one before: the threads
/// draw a triangle slower than it is prepared, and still have the last part to draw while the next one is prepared.
/// (A GPU that draws in tiles would store and load them all again at each flush, so the others get the frame whole.)
constexpr size_t FirstPartTriangles = 3000;
constexpr size_t PartGrowth = 2;

auto DrawKey(const MeshItem* item) {
    return std::tuple(item->rank, item->mesh->order, item->material ? item->material->GetInstanceId() : 0,
                      IsMirroring(item->toWorld));
}

std::vector<uint32_t> OwnAndWeldedIndices(const Mesh& mesh) {
    constexpr uint32_t Lookback = 48;  // the faces of one primitive stand together
    std::vector<uint32_t> welded(mesh.vertices.size());
    for (uint32_t i = 0; i < welded.size(); ++i) {
        uint32_t twin = i - std::min(i, Lookback);
        while (twin < i && mesh.vertices[twin].position != mesh.vertices[i].position) ++twin;
        welded[i] = twin < i ? welded[twin] : i;
    }
    std::vector<uint32_t> indices = mesh.indices;
    for (const uint32_t index : mesh.indices) indices.push_back(welded[index]);
    return indices;
}

}  // namespace

const char* const MeshAttributesGlsl = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glowAndTinted;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;

vec3 ToWorld(vec4 local) { return local * rows; }
)";

GpuMesh::GpuMesh(const Mesh& mesh, int order, std::vector<Bounds> parts)
    : order(order),
      indexCount(static_cast<GLsizei>(mesh.indices.size())),
      fine(mesh.LongestEdge() <= FineEdge),
      parts(std::move(parts)) {
    glBindVertexArray(layout);
    Gl::Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, OwnAndWeldedIndices(mesh), GL_STATIC_DRAW);
    Gl::SetFloatAttributes({3, 3, 4, 2});
}

int MeshQueue::Flush(const Prepare& prepare) {
    sorted.clear();
    for (const MeshItem& item : items) sorted.push_back(&item);
    std::ranges::stable_sort(sorted, {}, DrawKey);
    UploadInstances();

    int draws = 0;
    size_t unflushed = 0, part = FirstPartTriangles;
    for (size_t first = 0, end = 0; first < sorted.size(); first = end, ++draws) {
        const MeshItem& item = *sorted[first];
        Bounds bounds = item.bounds;
        for (; end < sorted.size() && DrawKey(sorted[end]) == DrawKey(&item); ++end) {
            bounds.Encapsulate(sorted[end]->bounds);
        }
        if (prepare) prepare(item, bounds);
        glFrontFace(IsMirroring(item.toWorld) ? GL_CCW : GL_CW);
        glBindVertexArray(item.mesh->layout);
        Gl::SetFloatAttributes({4, 4, 4, 4}, FirstInstanceAttribute, 1, first);
        const size_t offset = reads == Reads::Positions ? item.mesh->indexCount * sizeof(uint32_t) : 0;
        glDrawElementsInstanced(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT,
                                // GL takes an offset into the bound buffer as a pointer.
                                reinterpret_cast<const void*>(offset),  // NOLINT(performance-no-int-to-ptr)
                                static_cast<GLsizei>(end - first));
        unflushed += item.mesh->indexCount / 3 * (end - first);
        if (unflushed >= part && Gl::DrawsOnProcessor()) {
            glFlush();
            unflushed = 0;
            part *= PartGrowth;
        }
    }
    items.clear();
    return draws;
}

void MeshQueue::UploadInstances() {
    instances.clear();
    for (const MeshItem* item : sorted) {
        const Mat4 rows = glm::transpose(item->toWorld);
        instances.push_back({{rows[0], rows[1], rows[2]}, item->tint});
    }
    Gl::Upload(GL_ARRAY_BUFFER, instanceBuffer, instances);
}

}  // namespace Engine
