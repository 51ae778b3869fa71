#include "engine/scene/reach.h"

namespace Engine {
namespace {

constexpr float Tolerance = 1e-4f;  // of a reach and of a root's distance from the origin, for rounding

}  // namespace

float Stretch(Quat rotation) {
    const float squared = glm::dot(rotation, rotation);
    return std::max(std::abs(1 - squared) + squared, 1 + 2 * Transform::UnitTolerance);
}

std::optional<ReachMeter::Reach> ReachMeter::Measure(const Transform& transform, const Transform& root) {
    if (&transform == &root) return Reach{};
    const Transform* parent = transform.Parent();
    if (!parent) return std::nullopt;
    // The transforms below one root share most of the way up, and are most often measured parent first, so the
    // parent is most often among the last measured.
    constexpr size_t Remembered = 8;
    const auto recent = std::span(measured).last(std::min(measured.size(), Remembered));
    const auto known = std::ranges::find(recent.rbegin(), recent.rend(), parent, &Measured::transform);
    const std::optional<Reach> above = known != recent.rend() ? known->reach : Measure(*parent, root);
    if (!above) return std::nullopt;
    // Each offset adds how far it can reach; each scale and turn multiplies what lies below it by as much as it
    // stretches.
    const Reach here{above->Of(transform.OffsetReach()),
                     above->stretch * LargestAxis(transform.LocalScale()) * Stretch(transform.LocalRotation())};
    measured.push_back({&transform, here});
    return here;
}

Bounds ReachMeter::AroundRoot(const Transform& root, float reach, float padding) {
    const Vec3 center = root.LocalPosition();
    const float inWorld = LargestAxis(root.LocalScale()) * Stretch(root.LocalRotation()) * reach;
    const float padded = inWorld * (1 + Tolerance) + Tolerance * LargestAxis(center) + padding;
    return {center, Vec3(std::isfinite(padded) ? padded : std::numeric_limits<float>::infinity())};
}

}  // namespace Engine
