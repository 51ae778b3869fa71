// Components that line their object's children up.
#pragma once

#include "engine/ui/ui_element.h"

namespace Engine {

/// Places the active children one after another, each at its own size, in every late update. Across the line they keep
/// their own anchors.
class LayoutGroup : public UiElement {
public:
    /// For code that cannot wait for the late update.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    float spacing = 0;
    /// Before the first child and after the last.
    float padding = 0;
    /// Makes its own rectangle as long as the line. Otherwise the line is centred in it.
    bool fitContent = true;

    ENGINE_FIELDS(LayoutGroup, spacing, padding, fitContent)

protected:
    explicit LayoutGroup(int axis) : axis(axis) {}

private:
    int axis;
};

/// From left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

/// From the top down.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace Engine
