// A vertical list of any length, of which only a window of items exists.
#pragma once

#include <deque>

#include "engine/ui/scroll_rect.h"
#include "morva/ecsscene/serialized_component.h"

namespace Morva::UI {

/// Item indices start at 1.
struct InfiniteScrollViewSettings {
    enum class Direction { TopToBottom = 0, BottomToTop = 1 };  // in which the index grows
    using CreateNewItemDelegate = std::function<Engine::GameObject&(int itemIdx)>;
    using DestroyItemDelegate = std::function<void(Engine::GameObject& go, int itemIdx)>;

    int firstItemIdx = 1;
    int numberOfLiveItems = 0;
    int numberOfItems = 0;
    Direction direction = Direction::TopToBottom;
    CreateNewItemDelegate createNewItemDelegate;
    DestroyItemDelegate destroyItemDelegate;
    // The window slides while the scroll position, from 0 at the bottom to 1 at the top, is outside these.
    float infiniteScrollTopThreshold = 0.7f;
    float infiniteScrollBottomThreshold = 0.3f;
    int nMaxItemGenerationPerFrame = 10;
};

/// The scroll rect's content needs a VerticalLayoutGroup.
class InfiniteScrollViewMono : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    ENGINE_FIELDS(InfiniteScrollViewMono, scrollRect)

    void Setup(InfiniteScrollViewSettings newSettings);
    Engine::GameObject& CreateItem(int idx, bool addToTop);
    /// Returns its index.
    int DestroyItem(Engine::GameObject& item);
    /// Slides the window, and the scroll position with it, so that what is seen stays in place.
    void VerticalLayoutUpdate();

    /// Leaves the items alone while a finger drags them.
    void Update() override;

private:
    struct Item {
        Engine::Ref<Engine::GameObject> object;
        int idx;
    };

    /// False at the end of the list.
    bool Slide(bool upward);

    InfiniteScrollViewSettings settings;
    Engine::Ref<Engine::VerticalLayoutGroup> verticalLayoutGroup;
    std::deque<Item> items;  // top first
};

struct InfiniteScrollViewComp : Ecs::IComponent {
    Engine::Ref<InfiniteScrollViewMono> scrollViewMono;
    ENGINE_FIELDS(InfiniteScrollViewComp, scrollViewMono)
};

struct InfiniteScrollViewSerialized : EcsScene::SerializedComponent<InfiniteScrollViewComp> {};

}  // namespace Morva::UI
