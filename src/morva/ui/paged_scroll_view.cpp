/*
 * Holds the scroll position on one page and lets a drag choose another. The drag handlers only set
 * flags; Update does the moving, and reads onDragEnd before LateUpdate clears it. Positions are
 * normalized, so the first page is at 0 and the last at 1.
 */
#include "morva/ui/paged_scroll_view.h"

#include "engine/scene/time.h"
#include "morva/tarnwick/attributes.h"
#include "morva/ui/ui_math.h"

namespace Morva::UI {

void PagedScrollViewMono::Annotate(Engine::TypeInfo& type) {
    type.Field("pageChangeThreshold")
        .markers.Add(Tarnwick::HeaderAttribute{"Smaller value means easier to change page"});
}

void PagedScrollViewMono::UpdatePageSizes() {
    const Engine::Vec2 size = UIMath::CalculateFullScreenPageDeltaSize(*canvas);
    for (const auto& page : pages) page->SetSizeDelta(size);
}

void PagedScrollViewMono::SetPage(int pageIdx, bool animate) {
    // When animated, only the target changes here, and the following calls of Update glide to it.
    currentPageIdx = pageIdx;
    if (!animate) scrollRect->SetHorizontalNormalizedPosition(GetPageNormalizedPos(pageIdx));
}

float PagedScrollViewMono::PageStep() const {
    // With 5 pages the step is 0.25; with a single page the division below would be by zero.
    if (pages.size() < 2) throw std::logic_error("A paged scroll view needs two pages or more");
    return 1 / static_cast<float>(pages.size() - 1);
}

float PagedScrollViewMono::GetNormalizedDistanceToScrollPos(int pageIdx) const {
    return 1 - Engine::Clamp01(std::abs(GetPageNormalizedPos(pageIdx) - scrollRect->HorizontalNormalizedPosition()) /
                               PageStep());
}

void PagedScrollViewMono::OnEndDrag(const Engine::PointerEvent&) {
    onDrag = false;
    onDragEnd = true;
}

/// A short drag turns the page too, although the old one is still the nearest.
int PagedScrollViewMono::PageAfterDrag(float position) const {
    int page = Engine::RoundToInt(position / PageStep());
    const float past = position - GetPageNormalizedPos(page);
    // With 5 pages and a threshold of 0.1, a drag from page 1 (at 0.25) to 0.29 still rounds to
    // page 1, but 0.04 is more than 0.025, so page 2 is chosen.
    if (page == currentPageIdx && std::abs(past) > PageStep() * pageChangeThreshold) page += past >= 0 ? 1 : -1;
    return std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
}

void PagedScrollViewMono::Update() {
    const float position = scrollRect->HorizontalNormalizedPosition();
    if (onDragEnd) currentPageIdx = PageAfterDrag(position);
    if (onDrag) return;
    const float target = GetPageNormalizedPos(currentPageIdx);
    // With the default values the speed is 2.5 at a distance of 0.5; below 0.2 the minimum of 1
    // takes over, so the view arrives instead of creeping ever slower.
    const float speed = std::max(snapSpeedMin, std::abs(position - target) * snapSpeedMultiplier);
    scrollRect->SetHorizontalNormalizedPosition(
        Engine::MoveTowards(position, target, speed * Engine::Time::DeltaTime()));
}

}  // namespace Morva::UI
