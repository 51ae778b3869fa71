// A horizontal scroll view that snaps to pages as large as the screen.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "morva/ecsscene/serialized_component.h"

namespace Morva::UI {

/// On the scroll rect's object, so that it hears its drags. It needs two pages or more.
class PagedScrollViewMono : public Engine::Behaviour, public Engine::BeginDragHandler, public Engine::EndDragHandler {
public:
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    float snapSpeedMultiplier = 5;
    float snapSpeedMin = 1;            // whole lengths a second
    float pageChangeThreshold = 0.1f;  // of a page
    int currentPageIdx = 0;
    std::vector<Engine::Ref<Engine::RectTransform>> pages;
    ENGINE_FIELDS(PagedScrollViewMono, canvas, scrollRect, snapSpeedMultiplier, snapSpeedMin, pageChangeThreshold,
                  currentPageIdx, pages)
    static void Annotate(Engine::TypeInfo& type);

    void Setup() { UpdatePageSizes(); }
    void UpdatePageSizes();
    void SetPage(int pageIdx, bool animate);
    float GetPageNormalizedPos(int pageIdx) const { return PageStep() * static_cast<float>(pageIdx); }
    /// 1 on the page, falling to 0 one page away.
    float GetNormalizedDistanceToScrollPos(int pageIdx) const;

    void OnBeginDrag(const Engine::PointerEvent&) override { onDrag = true; }
    void OnEndDrag(const Engine::PointerEvent&) override;
    void Update() override;
    void LateUpdate() override { onDragEnd = false; }

private:
    float PageStep() const;
    int PageAfterDrag(float position) const;

    bool onDrag = false;
    bool onDragEnd = false;
};

struct PagedScrollViewComp : Ecs::IComponent {
    Engine::Ref<PagedScrollViewMono> scrollViewMono;
    ENGINE_FIELDS(PagedScrollViewComp, scrollViewMono)
};

struct PagedScrollViewSerialized : EcsScene::SerializedComponent<PagedScrollViewComp> {};

struct PageButtonComp : Ecs::IComponent {
    int pageIdx = 0;
    ENGINE_FIELDS(PageButtonComp, pageIdx)
};

struct PageButtonSerialized : EcsScene::SerializedComponent<PageButtonComp> {};

}  // namespace Morva::UI
