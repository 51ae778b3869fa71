/*
 * Takes out of a movement what would go into the surfaces, trying the least loss first: unchanged,
 * then a slide along one surface, then the longest slide along a crease between two. On a ground,
 * only creases with that ground are tried, and failing those it halts.
 */
#include "engine/physics/blockers.h"

namespace Engine {
namespace {

Vec3 AlongCrease(Vec3 v, Vec3 normal, Vec3 otherNormal) {
    return Project(v, Normalized(glm::cross(normal, otherNormal)));
}

}  // namespace

Vec3 Blockers::Clip(Vec3 v, std::optional<Vec3> ground) const {
    if (Allow(v)) return v;
    for (const Vec3& normal : normals) {
        if (glm::dot(v, normal) >= 0) continue;
        const Vec3 slide = ground ? AlongCrease(v, normal, *ground) : ProjectOnPlane(v, normal);
        if (Allow(slide)) return slide;
    }
    if (ground) return {};

    Vec3 longest;
    for (size_t i = 0; i < normals.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const Vec3 slide = AlongCrease(v, normals[i], normals[j]);
            if (SqrLength(slide) > SqrLength(longest) && Allow(slide)) longest = slide;
        }
    }
    return longest;
}

bool Blockers::Allow(Vec3 v) const {
    // The tolerance grows with the vector, since a slide computed in floats can dip slightly into
    // its own surface.
    const float rounding = 1e-4f * glm::length(v);
    return std::ranges::all_of(normals, [&](Vec3 normal) { return glm::dot(v, normal) >= -rounding; });
}

}  // namespace Engine
