/*
 * Keeps the simulated ads on top of the game and fits the banner to the screen. Each ad raises its
 * canvas in Awake; the banner then lays itself out at once and again every frame, so it follows a
 * resized view.
 */
#include "vexel/editor/fake_ads.h"

#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/platform/app_info.h"
#include "vexel/implementation.h"

namespace Morva::VexelSDK {

using namespace Engine;

namespace {

constexpr int TopSortingOrder = 32767;
constexpr float TallestTablet = 1.6f;  // height over width
constexpr float FontSizePerWidth = 0.1f;

float HeightOverWidth() { return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()); }

}  // namespace

std::string FakeAdUtils::GetTopSortingLayerName() {
    // The last sorting layer is drawn over the others.
    if (App::IsEditor()) return SortingLayers().back();
    Log::Warning("Can't access sorting layers outside the editor.");
    return {};
}

void FakeAdUtils::SetCanvasSortingOrder(Canvas& canvas) {
    canvas.sortingLayer = GetTopSortingLayerName();
    canvas.sortingOrder = TopSortingOrder;
}

void FakeAdMono::Awake() {
    FakeAdUtils::SetCanvasSortingOrder(*GetComponent<Canvas>());
    DontDestroyOnLoad(GetGameObject());
}

// A screen of 1536 by 2048 gives 1.33 and is a tablet; 1080 by 2400 gives 2.22 and is a phone. Any
// landscape screen counts as a tablet.
bool FakeBannerMono::IsTablet() { return HeightOverWidth() <= TallestTablet; }

Vec2 FakeBannerMono::GetBannerDimensions() { return {Screen::Width(), BannerHeight(Screen::Width(), IsTablet())}; }

void FakeBannerMono::Awake() {
    FakeAdMono::Awake();
    Update();
}

void FakeBannerMono::Update() {
    const Vec2 size = GetBannerDimensions();
    bannerRect->SetSizeDelta(size);
    bannerRect->SetPosition({size / 2.0f, 0});
    deviceTypeText->SetText(fmt::format("{} {:.1f}", IsTablet() ? "Tablet" : "Phone", HeightOverWidth()));
    // Cut to whole units: a width of 1085 gives 108.5 and so 108.
    deviceTypeText->fontSize = std::trunc(size.x * FontSizePerWidth);
}

}  // namespace Morva::VexelSDK
