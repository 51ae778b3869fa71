/*
 * Lines up the child rectangles along one axis, centred as a row or a column, and can resize its
 * own rectangle to fit them.
 */
#include "engine/ui/layout_group.h"

namespace Engine {
namespace {

Vec2 With(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void LayoutGroup::Arrange() {
    std::vector<RectTransform*> items;
    float length = 2 * padding;
    for (Transform* child : GetTransform().Children()) {
        auto* item = dynamic_cast<RectTransform*>(child);
        if (!item || !item->GetGameObject().ActiveSelf() || item->IsBeingDestroyed()) continue;
        if (const Ref<LayoutGroup> inner = item->GetComponent<LayoutGroup>(); inner && inner->Enabled()) {
            // Inner groups go first, as fitting their content can change the size that is added up
            // below.
            inner->Arrange();
        }
        length += item->SizeDelta()[axis] + (items.empty() ? 0 : spacing);
        items.push_back(item);
    }

    RectTransform& own = GetRectTransform();
    if (fitContent) {
        // Adds the difference because the size delta is not the size when the anchors are apart.
        // It may be negative, which shrinks the rectangle.
        const float missing = length - own.GetRect().Size()[axis];
        own.SetSizeDelta(With(own.SizeDelta(), axis, own.SizeDelta()[axis] + missing));
    }

    const float direction = axis == 0 ? 1 : -1;
    // Counted from the centre. With padding 10, spacing 5 and sizes 100 and 50, the length is 175,
    // so items start at -77.5 and their centres are at -27.5 and 52.5. A column flips the sign,
    // which puts the first item on top.
    float along = padding - length / 2;
    for (RectTransform* item : items) {
        const float size = item->SizeDelta()[axis];
        const float centre = (along + size / 2) * direction;
        item->SetAnchorMin(With(item->AnchorMin(), axis, 0.5f));
        item->SetAnchorMax(With(item->AnchorMax(), axis, 0.5f));
        // The position is that of the pivot: with pivot 0, the first item of the example goes to
        // -77.5.
        item->SetAnchoredPosition(With(item->AnchoredPosition(), axis, centre + (item->Pivot()[axis] - 0.5f) * size));
        along += size + spacing;
    }
}

}  // namespace Engine
