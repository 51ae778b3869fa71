/*
 * Works out a rectangle's local position and size from its anchors, pivot, offset and size delta,
 * and converts screen points to points on its plane. Reflow is the centre: setters, a new parent
 * and the end of loading go through it, and it passes a changed rectangle on to the children.
 * OnLocalPositionSet goes the other way, from a position to the anchored offset. The readers of
 * the content keys write the fields directly and leave the Reflow to OnAfterDeserialize.
 */
#include "engine/ui/rect_transform.h"

#include <fmt/core.h>

#include "engine/render/camera.h"

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

constexpr AnchorPreset AnchorPresets[] = {
    {"topLeft", {0, 1}, {0, 1}},       {"top", {0.5f, 1}, {0.5f, 1}},          {"topRight", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottomLeft", {0, 0}, {0, 0}},    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottomRight", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},       {"stretchTop", {0, 1}, {1, 1}},         {"stretchMiddle", {0, 0.5f}, {1, 0.5f}},
    {"stretchBottom", {0, 0}, {1, 0}}, {"stretchLeft", {0, 0}, {0, 1}},        {"stretchCenter", {0.5f, 0}, {0.5f, 1}},
    {"stretchRight", {1, 0}, {1, 1}},
};

}  // namespace

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

// Undoes the sum in Reflow, so that the next Reflow arrives at the same place.
void RectTransform::OnLocalPositionSet() { anchoredPosition = Vec2(LocalPosition()) - AnchorPoint(ParentRect()); }

void RectTransform::ReadAnchor(const Json& json) {
    const auto preset = std::ranges::find(AnchorPresets, json.AsString(), &AnchorPreset::name);
    if (preset == std::end(AnchorPresets)) throw JsonError("there is no anchor " + json.Dump());
    anchorMin = preset->min;
    anchorMax = preset->max;
    // The pivot goes where the anchors are: "topLeft" gives (0, 1), "stretchTop" gives (0.5, 1).
    pivot = (anchorMin + anchorMax) * 0.5f;
    // Zeroes the delta along a stretched axis, which then matches the parent: "stretchTop" turns
    // (100, 100) into (0, 100).
    sizeDelta *= Vec2(1) - (anchorMax - anchorMin);
}

// The order is left, bottom, right, top. Anchors and pivot must have their final values by now, as
// both are used here.
void RectTransform::ReadMargin(const Json& json) {
    const Vec4 margins = ValueFrom<Vec4>(json);
    for (int axis = 0; axis < 2; ++axis) {
        if (anchorMin[axis] == anchorMax[axis]) continue;
        const float low = margins[axis];
        const float high = margins[axis + 2];
        sizeDelta[axis] = -low - high;
        // With margins 10 and 30 and a pivot of 0.5, the delta is -40 and the position -10. In a
        // parent 200 wide, that puts the pivot at 90 and the edges at 10 and 170.
        anchoredPosition[axis] = low + sizeDelta[axis] * pivot[axis];
    }
}

void RectTransform::Set(Vec2& field, Vec2 value) {
    // Comes before the write, so a refused value leaves the field as it was.
    RequireFinite({value, 0});
    if (std::exchange(field, value) != value) Reflow();
}

void RectTransform::Reflow() {
    const Rect outer = ParentRect();
    Place({AnchorPoint(outer) + anchoredPosition, LocalPosition().z});

    // The anchors' share of the parent plus the delta: stretched over 200 with a delta of -40
    // gives 160.
    const Vec2 size = outer.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect placed{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // Children depend on this rectangle but not on where it lies, so a mere move stops here. The
    // new one must be stored before they reflow, because they read it through ParentRect.
    if (std::exchange(rect, placed) == placed) return;
    for (Transform* child : Children()) {
        if (auto* inner = dynamic_cast<RectTransform*>(child)) inner->Reflow();
    }
}

Rect RectTransform::ParentRect() const {
    const auto* outer = dynamic_cast<const RectTransform*>(Parent());
    return outer ? outer->rect : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot picks a point between the anchors: with anchors at 0.25 and 0.75 of a parent from
    // 0 to 200, a pivot of 0 gives 50 and one of 0.5 gives 100.
    return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

RectTransform& RectTransformOf(const GameObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (!rect) throw std::logic_error(fmt::format("\"{}\" has no RectTransform", object.GetName()));
    return *rect;
}

std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Plane plane = Plane::Through(rect.Position(), rect.Forward());
    const float approach = glm::dot(plane.normal, ray.direction);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const Vec3 point = ray.GetPoint(-plane.SignedDistance(ray.origin) / approach);
    // The distance along the ray may be negative, so a plane behind the camera has to be refused
    // here. Without a camera, either direction counts.
    if (camera && camera->WorldToViewportPoint(point).z <= 0) return std::nullopt;
    return point;
}

std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera) {
    const std::optional<Vec3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    return Vec2(rect.InverseTransformPoint(*world));
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    // With no scale, every point would come out as the pivot.
    constexpr float SmallestScale = 1e-7f;
    const Vec3 scale = glm::abs(rect.LossyScale());
    if (std::min(scale.x, scale.y) < SmallestScale) return false;
    const std::optional<Vec2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Vec2 WorldToScreenPoint(Vec3 world, const Camera* camera) { return camera ? camera->WorldToScreenPoint(world) : world; }

}  // namespace Engine
