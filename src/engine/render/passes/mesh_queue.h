// A list of meshes to draw, which it groups into one instanced draw for each mesh and material.
#pragma once

#include <functional>

#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Light from lamps changes so little across a face whose edges are at most this long, in metres, that it can be
/// worked out at the face's corners.
constexpr float FineEdge = 2;

/// A mesh on the device.
struct GpuMesh {
    /// `order` is unique, and decides what is drawn first where nothing else does.
    GpuMesh(const Mesh& mesh, int order, std::vector<Bounds> parts = {});

    int order;
    GLsizei indexCount;
    bool fine;                  // no edge is longer than FineEdge, before the mesh is placed
    std::vector<Bounds> parts;  // where its triangles lie, if it is placed in the world already
    Gl::Buffer vertices;
    Gl::Buffer indices;  // the mesh's, then as many in which faces share their corners
    Gl::VertexArray layout;
};

/// Declares the attributes that a vertex shader gets from a MeshQueue, and ToWorld(vec4).
extern const char* const MeshAttributesGlsl;

struct MeshItem {
    const GpuMesh* mesh;
    const Material* material;  // null for the plain one
    Mat4 toWorld;
    Color tint;
    Bounds bounds;  // in the world
    bool castsShadow = false;
    /// Lower ones are drawn first; only items of equal rank can share a draw.
    float rank = 0;
};

class MeshQueue {
public:
    /// Called before each draw, with its first item and the box around all its instances.
    using Prepare = std::function<void(const MeshItem& first, const Bounds& bounds)>;

    /// A pass that reads nothing but positions shades a third as many vertices.
    enum class Reads { Everything, Positions };
    explicit MeshQueue(Reads reads = Reads::Everything) : reads(reads) {}

    void Add(const MeshItem& item) { items.push_back(item); }
    /// Draws with the program in use, and empties the list. Returns the number of draws.
    int Flush(const Prepare& prepare = {});

private:
    struct Instance {
        std::array<Vec4, 3> rows;
        Color tint;
    };

    void UploadInstances();

    Reads reads;
    std::vector<MeshItem> items;
    std::vector<const MeshItem*> sorted;
    std::vector<Instance> instances;
    Gl::Buffer instanceBuffer;
};

}  // namespace Engine
