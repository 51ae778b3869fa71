// The simulated ads of the editor. Each is a canvas of its own, above everything, that outlives scene changes.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Morva::VexelSDK {

namespace FakeAdUtils {

/// Outside the editor: a warning, and an empty name.
std::string GetTopSortingLayerName();
void SetCanvasSortingOrder(Engine::Canvas& canvas);

}  // namespace FakeAdUtils

struct FakeAdMono : Engine::Behaviour {
    void Awake() override;
};

struct FakeInterMono : FakeAdMono {
    Engine::Ref<Engine::Button> closeButton;
    ENGINE_FIELDS(FakeInterMono, closeButton)
};

struct FakeRewardedMono : FakeAdMono {
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> watchButton;
    ENGINE_FIELDS(FakeRewardedMono, closeButton, watchButton)
};

/// Its canvas has no scaler, so that a unit is a pixel.
struct FakeBannerMono : FakeAdMono {
    Engine::Ref<Engine::RectTransform> bannerRect;
    Engine::Ref<Engine::Label> deviceTypeText;
    ENGINE_FIELDS(FakeBannerMono, bannerRect, deviceTypeText)

    /// By the shape of the screen.
    static bool IsTablet();
    static Engine::Vec2 GetBannerDimensions();

    void Awake() override;
    void Update() override;
};

}  // namespace Morva::VexelSDK
