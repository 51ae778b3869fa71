#include "engine/render/passes/shadow_pass.h"

namespace Engine {
namespace {

constexpr float HalfDepth = 120;  // metres toward the sun and away from it
constexpr float Reach = 0.62f;    // half the square's side, in shadow distances

constexpr const char* VertexShader = R"(
uniform mat4 projection;
void main() { gl_Position = projection * vec4(ToWorld(vec4(position, 1.0)), 1.0); }
)";

}  // namespace

ShadowPass::ShadowPass(int size)
    : size(size), program(std::string(MeshAttributesGlsl) + VertexShader, "void main() {}") {
    // A driver that draws on the processor writes and compares floats without converting them; to a GPU they would
    // only be more bytes.
    Gl::Allocate(map, Gl::DrawsOnProcessor() ? GL_DEPTH_COMPONENT32F : GL_DEPTH_COMPONENT16, Vec2i(size));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

int ShadowPass::Draw(const View& view, std::span<const MeshItem> scenery, std::span<const MeshItem> moving) {
    Aim(view);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (view.atmosphere.shadowDistance <= 0) return 0;

    // A shadow falls away from the sun, so what lies wholly outside a side of the view whose inside is toward the
    // sun can shade nothing in view.
    shading.clear();
    for (const Plane& plane : view.planes) {
        if (glm::dot(plane.normal, view.atmosphere.ToSun()) >= 0) shading.push_back(plane);
    }
    Enqueue(scenery);
    Enqueue(moving);
    program.Use();
    program.Set("projection", projection);
    return queue.Flush();
}

void ShadowPass::Aim(const View& view) {
    const float distance = std::max(view.atmosphere.shadowDistance, 1.0f);
    const float half = distance * Reach;
    metresPerTexel = 2 * half / static_cast<float>(size);

    // The square moves by whole texels and never turns, or the edges of shadows would crawl.
    const Quat toSunSpace = Inverse(LookRotation(-view.atmosphere.ToSun()));
    const Vec3 ahead = view.eye + view.rotation * Vec3(0, 0, distance - half);
    const Vec3 center = glm::round(toSunSpace * ahead / metresPerTexel) * metresPerTexel;
    projection = Trs({}, {}, 1.0f / Vec3(half, half, HalfDepth)) * Trs(-center, toSunSpace, Vec3(1));
}

bool ShadowPass::Covers(const Bounds& bounds, float margin) const {
    const Bounds inMap = Bounds{bounds.center, bounds.extents + margin}.Transformed(projection);
    const Vec3 gap = glm::abs(inMap.center) - inMap.extents;
    return std::max(gap.x, gap.y) < 1;
}

void ShadowPass::Enqueue(std::span<const MeshItem> items) {
    for (MeshItem item : items) {
        if (!item.castsShadow) continue;
        const Bounds inMap = item.bounds.Transformed(projection);
        const Vec3 gap = glm::abs(inMap.center) - inMap.extents;
        if (std::max({gap.x, gap.y, gap.z}) > 1 || !TestPlanesAABB(shading, item.bounds)) continue;
        item.material = nullptr;
        queue.Add(item);
    }
}

}  // namespace Engine
