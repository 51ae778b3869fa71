// A bar that glides toward its target, with milestones that light up as it reaches them.
#pragma once

#include "engine/ui/rect_transform.h"
#include "morva/ecs/system_base.h"
#include "morva/ecsscene/serialized_component.h"
#include "morva/validator/validator.h"

namespace Morva::UI {

/// Shown by the entity's ImageComp or SliderComp. Amounts run from 0 to 1.
struct BarComp : Ecs::IComponent {
    float fillSpeed = 0;  // a second
    float currentFillAmount = 0;
    float targetFillAmount = 0;
    ENGINE_FIELDS(BarComp, fillSpeed)

    void SetImmediate(float fillAmount) { currentFillAmount = targetFillAmount = fillAmount; }
};

struct BarSerialized : EcsScene::SerializedComponent<BarComp> {
    BarSerialized() { Reset(); }
    void Reset() { component.fillSpeed = 2; }
};

/// A point is an element whose state is active once it is reached.
struct BarPointsComp : Ecs::IComponent {
    std::vector<Ecs::Entity> points;
    int nActivePoints = 0;
    std::vector<float> pointsFillAmounts;  // ascending
    Engine::Ref<Engine::RectTransform> pointParent;
    ENGINE_FIELDS(BarPointsComp, pointParent)

    /// Lays the points out along their parent, and switches them off. Throws for more amounts than points.
    void Init(std::vector<float> fillAmounts);
};

struct BarPointsSerialized : EcsScene::SerializedComponent<BarPointsComp> {
    std::vector<Engine::Ref<EcsScene::GameObjectEntity>> points;

    BarPointsComp GetComponent() override;
    Validator::Problem Validate_Null() const;

    ENGINE_DERIVED_FIELDS(BarPointsSerialized, SerializedComponent, points, Validate_Null)
};

class BarUISystem : public Ecs::SystemBase {
public:
    void Update();
};

}  // namespace Morva::UI
