#include "morva/ui/bar.h"

#include "engine/scene/time.h"
#include "morva/ui/elements.h"
#include "morva/ui/ui_math.h"
#include "morva/ui/ui_state.h"

namespace Morva::UI {
namespace {

void LightPoints(BarComp& bar, BarPointsComp& milestones) {
    const std::vector<float>& amounts = milestones.pointsFillAmounts;
    const auto ahead = std::ranges::find_if(amounts, [&bar](float amount) { return amount > bar.currentFillAmount; });
    const int reached = static_cast<int>(ahead - amounts.begin());
    if (std::exchange(milestones.nActivePoints, reached) == reached) return;
    for (int i = 0; const Ecs::Entity point : milestones.points) UIState::SetActiveIfChanged(point, i++ < reached);
}

}  // namespace

void BarPointsComp::Init(std::vector<float> fillAmounts) {
    pointsFillAmounts = std::move(fillAmounts);
    nActivePoints = 0;
    // Copies, because tagging a point moves rows, and this component's may be among them.
    const BarPointsComp bar = *this;
    for (size_t j = 0; j < bar.pointsFillAmounts.size(); ++j) {
        Engine::RectTransform& rect = RectTransform(bar.points.at(j));
        rect.SetAnchorMin({0, rect.AnchorMin().y});
        rect.SetAnchorMax({0, rect.AnchorMax().y});
        rect.SetLocalPosition({bar.pointsFillAmounts[j] * bar.pointParent->GetRect().width, 0, 0});
        UIState::Deactivate(bar.points[j]);
    }
}

BarPointsComp BarPointsSerialized::GetComponent() {
    component.points = EcsScene::MorToEntityArray(points);
    return component;
}

Validator::Problem BarPointsSerialized::Validate_Null() const {
    if (!component.pointParent) return "pointParent must not be null";
    if (points.empty()) return "points must not be empty";
    for (const Engine::Ref<EcsScene::GameObjectEntity>& point : points) {
        if (!point || !point->GetComponent<UIStateSerialized>()) return "points must have UIStateComp component";
    }
    return std::nullopt;
}

void BarUISystem::Update() {
    Q().For<BarComp>([](BarComp& bar) {
        bar.currentFillAmount =
            Engine::MoveTowards(bar.currentFillAmount, bar.targetFillAmount, bar.fillSpeed * Engine::Time::DeltaTime());
    });
    Q().For<BarComp, BarPointsComp>(LightPoints);
    Q().For<BarComp, ImageComp>(
        [](BarComp& bar, ImageComp& shown) { shown.image->fillAmount = bar.currentFillAmount; });
    Q().For<BarComp, SliderComp>(
        [](BarComp& bar, SliderComp& shown) { shown.slider->SetNormalizedValue(bar.currentFillAmount); });
}

}  // namespace Morva::UI
