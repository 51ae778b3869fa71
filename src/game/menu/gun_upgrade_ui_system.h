// The main menu's upgrade rows, where gold buys the next level of a gun's ladder.
#pragma once

#include <set>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/gun_settings.h"
#include "morva/monoflow/system_mono.h"
#include "morva/ui/button_mono.h"

namespace Game {

// One row sells one kind of upgrade for one gun. The gun id and the upgrade type pick the ladder,
// and the rest are widgets that UpdateRow rewrites.
struct GunStatUpgradeUIComp : IComponent {
    GunId gunId = GunId::None;
    GunUpgradeType upgradeType = GunUpgradeType::None;
    Ref<Engine::Label> upgradeTitleText;
    Ref<Engine::Label> currentValueText;
    Ref<Engine::Label> nextValueText;
    // Each label gets the same price. At the top level they are not written and keep their last
    // text.
    std::vector<Ref<Engine::Label>> priceTexts;
    Ref<Morva::UI::ButtonMono> upgradeButton;
    // Shown only while there is a next level and the displayed gold is below its price.
    Ref<GameObject> notEnoughMoneyOverlay;
    Ref<GameObject> maxLevelOverlay;
    Ref<GameObject> nextValueArrow;
    ENGINE_FIELDS(GunStatUpgradeUIComp, gunId, upgradeType, upgradeTitleText, currentValueText, nextValueText,
                  priceTexts, upgradeButton, notEnoughMoneyOverlay, maxLevelOverlay, nextValueArrow)
};

struct GunStatUpgradeUISerialized : SerializedComponent<GunStatUpgradeUIComp> {};

struct GunStatHeaderUIComp : IComponent {
    GunId gunId = GunId::None;
    Ref<Engine::Label> gunNameText;
    // Restarts the upgrade animation in an update in which this gun gained a level.
    Ref<Engine::Animator> animator;
    Ref<Engine::Image> gunIconImage;
    ENGINE_FIELDS(GunStatHeaderUIComp, gunId, gunNameText, animator, gunIconImage)
};

struct GunStatHeaderUISerialized : SerializedComponent<GunStatHeaderUIComp> {};

// Being a set, it holds a gun once even when two of its rows sell in one update.
struct GunUpgradeEvents : Singleton<GunUpgradeEvents> {
    std::set<GunId> upgradedGunIds;  // in this frame
};

class GunUpgradeUISystem : public Morva::MonoFlow::SystemMono, public Morva::MonoFlow::IUpdate {
public:
    void OnUpdate() override;
};

}  // namespace Game
