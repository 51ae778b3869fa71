// A list of coloured primitives, merged into meshes when it is loaded.
#pragma once

#include "engine/render/primitive.h"
#include "engine/scene/asset.h"

namespace Engine {

class Model : public Asset {
public:
    /// All that lies on one bone and takes one material.
    struct Piece {
        std::string bone;  // empty for none
        int material = 0;  // an index into the renderer's materials
        Mesh mesh;
        Bounds bounds;
    };

    std::span<const Piece> Pieces() const { return pieces; }
    /// The distinct corners of all pieces, as a convex collider needs them.
    std::vector<Vec3> VertexPositions() const;
    size_t TriangleCount() const;

    /// Merges `parts`. Code that makes a model calls it once, before the model is drawn.
    void Build();
    bool IsBuilt() const { return built; }
    void OnAfterDeserialize() { Build(); }

    std::vector<Primitive> parts;

    ENGINE_FIELDS(Model, parts)

private:
    std::vector<Piece> pieces;
    bool built = false;
};

}  // namespace Engine
