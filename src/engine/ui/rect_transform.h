// The transform of everything on a canvas: a rectangle that is anchored to its parent's. See docs/ui.md.
#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/reflect/json.h"
#include "engine/scene/transform.h"

namespace Engine {

class Camera;

/// Anchors are fractions of the parent's rectangle, the pivot a fraction of this one, both from the bottom left. The
/// local position follows from them; setting it, or the world position, changes the anchored position. A new parent
/// leaves the anchored position as it is, unless the world pose is kept.
class RectTransform : public Transform {
public:
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }

    // Each leaves the other four as they are, and throws for a value that is not finite.
    void SetAnchoredPosition(Vec2 value) { Set(anchoredPosition, value); }
    void SetSizeDelta(Vec2 value) { Set(sizeDelta, value); }
    void SetAnchorMin(Vec2 value) { Set(anchorMin, value); }
    void SetAnchorMax(Vec2 value) { Set(anchorMax, value); }
    void SetPivot(Vec2 value) { Set(pivot, value); }

    /// In local space, where the pivot is the origin.
    Rect GetRect() const { return rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;

    void OnParentChanged() override { Reflow(); }
    void OnAfterDeserialize() { Reflow(); }

    ENGINE_FIELDS(RectTransform, anchor, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, margin)

protected:
    void OnLocalPositionSet() override;

private:
    /// A key of content files that sets other fields, and has no value of its own to copy or to write.
    struct Shorthand {
        RectTransform* owner;
        void (RectTransform::*read)(const Json&);

        Shorthand(RectTransform* owner, void (RectTransform::*read)(const Json&)) : owner(owner), read(read) {}
        Shorthand(const Shorthand&) = default;
        // Copies nothing: a copy keeps its own owner. NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
        Shorthand& operator=(const Shorthand&) { return *this; }
        void ReadJson(const Json& json) {
            if (!json.IsNull()) (owner->*read)(json);
        }
        Json WriteJson() const { return {}; }
    };

    void ReadAnchor(const Json& json);
    void ReadMargin(const Json& json);
    void Set(Vec2& field, Vec2 value);
    void Reflow();
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100};
    Rect rect{-50, -50, 100, 100};
    Shorthand anchor{this, &RectTransform::ReadAnchor};
    Shorthand margin{this, &RectTransform::ReadMargin};
};

/// Throws when the object has a plain transform.
RectTransform& RectTransformOf(const GameObject& object);

// `camera` is the one that the canvas is drawn through; none for a canvas over the screen, whose world positions are
// screen pixels. The point may lie outside the rectangle; there is none when the line of sight misses its plane.
std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera = nullptr);
std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera = nullptr);
/// False for a rectangle that is scaled to nothing.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera = nullptr);
Vec2 WorldToScreenPoint(Vec3 world, const Camera* camera = nullptr);

}  // namespace Engine
