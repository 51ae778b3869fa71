// Draws meshes with their materials, in the light of the sun, the sky and the lamps.
#pragma once

#include "engine/render/passes/shadow_pass.h"

namespace Engine {

class SurfacePass {
public:
    SurfacePass();

    /// Sets the light of the frame, binds the shadow map and sorts what is in view. Returns the number of its
    /// triangles.
    int Prepare(const View& view, const ShadowPass& shadows, std::span<PointLight* const> lights,
                std::span<const MeshItem> scenery, std::span<const MeshItem> moving);
    // Each returns the number of draws.
    int DrawOpaque() { return Draw(opaque); }
    /// Its output is premultiplied by alpha.
    int DrawBlended() { return Draw(blended); }
    /// Draws the item once with each program that draws in this state.
    void WarmUp(const MeshItem& item, bool blending);

private:
    struct Lamp {
        bool Reaches(const Bounds& bounds) const {
            return glm::distance(glm::clamp(position, bounds.Min(), bounds.Max()), position) < range;
        }

        Vec3 position;
        float range;
        Vec3 light;
    };

    /// A driver that draws on the processor waits for all it has queued when it is first to sample a texture that it
    /// is still to draw into. Sampled by a draw of nothing right after the shadow pass, the shadow map makes it wait
    /// for the map and the clear alone, and not for what is queued after them, so that its threads are not left
    /// idle while the first surfaces are prepared.
    void TakeOverShadowMap() const;
    void ChooseLamps(const View& view, std::span<PointLight* const> lights);
    int Enqueue(const View& view, std::span<const MeshItem> items, bool instanced);
    int Draw(MeshQueue& queue);
    /// Takes a program with the lamps that reach the box of the draw and one of the mesh's parts, if it has any;
    /// lamps light fine opaque meshes at their corners. Without lamps, the shadow map is looked up only where it
    /// reaches the same way, and for lit surfaces.
    const Gl::Program& UseProgramFor(const GpuMesh& mesh, const Bounds& bounds, bool lit, bool isOpaque);

    void ForEachProgram(bool blending, const std::function<void(const Gl::Program&)>& visit) const;

    Gl::Program plain, plainUnshadowed, blendedUnshadowed;
    // By the number of lamps: from one for opaque surfaces, lit pixel by pixel or at the corners, from none when
    // blended.
    std::vector<Gl::Program> pixelLit, cornerLit, blendedLit;
    MeshQueue opaque, blended;
    std::vector<Lamp> lamps;  // in view, nearest first
    std::vector<Vec4> lampPlaces, lampLights;
    Vec2 fogRamp;
    const ShadowPass* shadows = nullptr;  // of the frame being drawn
};

}  // namespace Engine
