// Finds the meshes of a frame, and keeps them on the device: models, merged scenery and the cubes of particles.
#pragma once

#include <deque>
#include <map>

#include "engine/render/passes/mesh_queue.h"
#include "engine/render/render_scene.h"

namespace Engine {

class MeshCollector {
public:
    MeshCollector();

    /// Brings both lists up to date with the scene.
    void Collect(const RenderScene& scene);

    /// The static renderers, merged by region and material.
    std::span<const MeshItem> Scenery() const { return scenery; }
    std::span<const MeshItem> Moving() const { return moving; }
    /// One metre a side, and tinted all over.
    const GpuMesh& Cube() const { return cube; }

private:
    void MergeScenery(const RenderScene& scene);
    void AddRenderer(const Renderer& renderer);
    void AddCubes(const ParticleSystem& system);

    int nextOrder = 0;
    GpuMesh cube;
    std::map<int, std::deque<GpuMesh>> piecesByModel;  // by instance id; a model never changes or goes
    std::deque<GpuMesh> sceneryMeshes;
    int sceneryVersion = 0;
    std::vector<MeshItem> scenery, moving;
};

}  // namespace Engine
