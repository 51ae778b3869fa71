/*
 * Turns a scene's renderers and cube particles into two lists of mesh items, whose meshes stay on
 * the device from frame to frame. Static renderers are merged into batches, anew only when the
 * scene's static version changes, while the list of what moves is rebuilt on each Collect. The
 * items point into deques, which can grow at the end without moving the meshes they hold. Each
 * mesh takes its order from one counter, which keeps it unique for the sorting in MeshQueue.
 */
#include "engine/render/passes/mesh_collector.h"

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr float RegionSize = 16;  // metres; smaller ones cull better and take more draws
/// Lamps are chosen for merged scenery by where its triangles lie, within squares of this side, in metres.
constexpr float LampReachSquare = 8;

Mesh TintedCube() {
    RandomGenerator random;
    return Primitive().BuildShape({.tinted = true, .shade = 0, .vary = 0}, random);
}

/// What is larger than a region, such as the ground, would keep its neighbours from being culled: it is merged with
/// nothing else, `index` telling it apart, so that lamps are also chosen by where its own triangles lie.
std::pair<int, int> RegionOf(const Bounds& bounds, int index) {
    // Extents are half sizes, so this takes what is more than 32 metres long or wide. For the rest
    // the nearest multiple of 16 counts: a centre at x 20 and z -5 gives region {1, 0}.
    if (std::max(bounds.extents.x, bounds.extents.z) > RegionSize) return {std::numeric_limits<int>::max(), index};
    return {RoundToInt(bounds.center.x / RegionSize), RoundToInt(bounds.center.z / RegionSize)};
}

bool CastsShadow(const Renderer& renderer, const Material* material) {
    return renderer.CastsShadows() && (!material || material->IsOpaque());
}

}  // namespace

MeshCollector::MeshCollector() : cube(TintedCube(), nextOrder++) {}

void MeshCollector::Collect(const RenderScene& scene) {
    if (sceneryVersion != scene.staticVersion) MergeScenery(scene);
    moving.clear();
    for (const Renderer* renderer : scene.movingRenderers) AddRenderer(*renderer);
    for (const ParticleSystem* system : scene.particleSystems) {
        if (system->look == ParticleLook::Cube) AddCubes(*system);
    }
}

void MeshCollector::MergeScenery(const RenderScene& scene) {
    struct Batch {
        const Material* material;
        bool castsShadow;
        Mesh mesh;
    };
    // Fine pieces are kept apart from coarse ones, to be lit at their corners.
    std::map<std::tuple<std::pair<int, int>, int, bool, bool>, Batch> batches;
    for (int index = 0; const Renderer* renderer : scene.staticRenderers) {
        if (!renderer->GetModel()) continue;
        const auto region = RegionOf(renderer->GetBounds(), index++);
        const Color tint = renderer->Tint();
        const Mat4& toWorld = renderer->GetTransform().LocalToWorld();
        const float scale =
            std::max({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
        for (const Model::Piece& piece : renderer->GetModel()->Pieces()) {
            const Material* material = renderer->MaterialFor(piece);
            const bool casts = CastsShadow(*renderer, material);
            // Edges are measured as placed, by the matrix's longest axis: one of 0.5 metres is
            // fine at scale 3 but not at 5. One coarse piece would make the GpuMesh of its whole
            // batch coarse.
            const bool fine = piece.mesh.LongestEdge() * scale <= FineEdge;
            const std::tuple key(region, material ? material->GetInstanceId() : 0, casts, fine);
            Batch& batch = batches.try_emplace(key, Batch{material, casts}).first->second;
            batch.mesh.Append(piece.mesh, toWorld, &tint);
        }
    }
    scenery.clear();
    sceneryMeshes.clear();
    for (const auto& [key, batch] : batches) {
        const GpuMesh& mesh =
            sceneryMeshes.emplace_back(batch.mesh, nextOrder++, batch.mesh.ComputeBoundsBySquare(LampReachSquare));
        // The vertices were placed and tinted as they were appended, so the item's own matrix and
        // tint stay at their defaults.
        scenery.push_back({&mesh, batch.material, {}, {}, batch.mesh.ComputeBounds(), batch.castsShadow});
    }
    sceneryVersion = scene.staticVersion;
}

void MeshCollector::AddRenderer(const Renderer& renderer) {
    const Model* model = renderer.GetModel().Get();
    if (!model) return;
    std::deque<GpuMesh>& meshes = piecesByModel[model->GetInstanceId()];
    for (size_t i = 0; i < model->Pieces().size(); ++i) {
        const Model::Piece& piece = model->Pieces()[i];
        // This has to come before the check of the matrix: if a piece without one were skipped
        // first, the size would lag behind i, and meshes[i] would lie past the end for later
        // pieces.
        if (meshes.size() == i) meshes.emplace_back(piece.mesh, nextOrder++);
        const Mat4* toWorld = renderer.PieceToWorld(i);
        if (!toWorld) continue;
        const Material* material = renderer.MaterialFor(piece);
        moving.push_back({&meshes[i], material, *toWorld, renderer.Tint(), piece.bounds.Transformed(*toWorld),
                          CastsShadow(renderer, material)});
    }
}

void MeshCollector::AddCubes(const ParticleSystem& system) {
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const auto [position, velocity, size, color] = system.AppearanceOf(particle);
        // A cube of size 0.1 at 5 metres a second with a stretch of 0.02 becomes 0.2 long, along
        // its z axis, which is turned to the velocity.
        const float length = size + glm::length(velocity) * system.stretch;
        const Quat rotation =
            system.stretch > 0 ? LookRotation(velocity) : Euler(particle.angle, particle.angle * 1.7f, 0);
        if (size > 0) {
            // The whole length serves as half the box's side, which holds the cube however it
            // turns: with side 1, half its diagonal is 0.87.
            moving.push_back(
                {&cube, nullptr, Trs(position, rotation, {size, size, length}), color, {position, Vec3(length)}});
        }
    }
}

}  // namespace Engine
