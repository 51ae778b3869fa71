#include "morva/ui/infinite_scroll_view.h"

#include "morva/core/reflection_utils.h"

namespace Morva::UI {

using namespace Engine;
using Direction = InfiniteScrollViewSettings::Direction;

void InfiniteScrollViewMono::Setup(InfiniteScrollViewSettings newSettings) {
    settings = std::move(newSettings);
    verticalLayoutGroup = scrollRect->content->GetComponent<VerticalLayoutGroup>();
    const bool growsUpward = settings.direction == Direction::BottomToTop;
    for (int i = 0; i < settings.numberOfLiveItems; ++i) CreateItem(settings.firstItemIdx + i, growsUpward);
    scrollRect->SetVerticalNormalizedPosition(growsUpward ? 0 : 1);
}

GameObject& InfiniteScrollViewMono::CreateItem(int idx, bool addToTop) {
    GameObject& item = settings.createNewItemDelegate(idx);
    item.GetTransform().SetParent(scrollRect->content, false);
    addToTop ? item.GetTransform().SetAsFirstSibling() : item.GetTransform().SetAsLastSibling();
    items.insert(addToTop ? items.begin() : items.end(), {item, idx});
    return item;
}

int InfiniteScrollViewMono::DestroyItem(GameObject& item) {
    const auto found = std::ranges::find(items, Ref<GameObject>(item), &Item::object);
    if (found == items.end()) throw std::out_of_range("\"" + item.GetName() + "\" is no item of the list");
    const int idx = found->idx;
    items.erase(found);
    // It leaves the layout now, although it may exist until the end of the frame.
    item.GetTransform().SetParent(nullptr, false);
    settings.destroyItemDelegate(item, idx);
    return idx;
}

void InfiniteScrollViewMono::Update() {
    const std::any dragging = Core::ReflectionUtils::MorGet(scrollRect->GetType(), RecordOf(*scrollRect), "m_Dragging");
    if (!std::any_cast<bool>(dragging)) VerticalLayoutUpdate();
}

void InfiniteScrollViewMono::VerticalLayoutUpdate() {
    for (int made = 0; made < settings.nMaxItemGenerationPerFrame; ++made) {
        if (scrollRect->VerticalNormalizedPosition() <= settings.infiniteScrollTopThreshold || !Slide(true)) break;
    }
    for (int made = 0; made < settings.nMaxItemGenerationPerFrame; ++made) {
        if (scrollRect->VerticalNormalizedPosition() >= settings.infiniteScrollBottomThreshold || !Slide(false)) break;
    }
}

bool InfiniteScrollViewMono::Slide(bool upward) {
    if (items.empty()) return false;
    const int edgeIdx = (upward ? items.front() : items.back()).idx;
    const RectTransform& view = scrollRect->viewport ? *scrollRect->viewport : scrollRect->GetRectTransform();
    const float position = scrollRect->VerticalNormalizedPosition();
    const float range = scrollRect->content->GetRect().height - view.GetRect().height;
    if (edgeIdx < 2 || edgeIdx >= settings.numberOfItems || range <= 0) return false;

    const bool indexGrows = upward == (settings.direction == Direction::BottomToTop);
    CreateItem(edgeIdx + (indexGrows ? 1 : -1), upward);
    // The top item is the one that comes or goes above what is seen.
    const float shift =
        (RectTransformOf(*items.front().object).GetRect().height + verticalLayoutGroup->spacing) / range;
    DestroyItem(*(upward ? items.back() : items.front()).object);

    const Vec2 velocity = scrollRect->velocity;
    scrollRect->SetVerticalNormalizedPosition(position + (upward ? -shift : shift));
    scrollRect->velocity = velocity;
    return true;
}

}  // namespace Morva::UI
