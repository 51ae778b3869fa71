// The sun's shadow map, over a square that follows the camera.
#pragma once

#include "engine/render/passes/mesh_collector.h"
#include "engine/render/passes/view.h"

namespace Engine {

class ShadowPass {
public:
    explicit ShadowPass(int size);

    /// Returns the number of draws.
    int Draw(const View& view, std::span<const MeshItem> scenery, std::span<const MeshItem> moving);

    int Size() const { return size; }
    const Gl::Texture& Map() const { return map; }
    /// From the world to the map's clip space.
    const Mat4& Projection() const { return projection; }
    float MetresPerTexel() const { return metresPerTexel; }
    /// Whether the map's square holds any of the box, grown by `margin` metres.
    bool Covers(const Bounds& bounds, float margin) const;

private:
    void Aim(const View& view);
    void Enqueue(std::span<const MeshItem> items);

    int size;
    Gl::Program program;
    Gl::Texture map;
    Gl::Framebuffer framebuffer;
    MeshQueue queue{MeshQueue::Reads::Positions};
    std::vector<Plane> shading;  // of the view: what lies outside one casts no shadow into it
    Mat4 projection;
    float metresPerTexel = 0;
};

}  // namespace Engine
