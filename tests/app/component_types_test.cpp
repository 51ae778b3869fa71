// The game's list of component types: the ids it gives, and the hooks that the first start-up phase installs.
#include <gmock/gmock.h>

#include "game/enemy/attack_system.h"
#include "morva/ecsscene/game_object_entity.h"
#include "morva/tween/tween_system.h"
#include "morva/ui/buttons.h"
#include "morva/ui/popup.h"
#include "morva/ui/popup_stack.h"
#include "support/game_app.h"

namespace Cordon {
namespace {

using namespace Morva;
using Ecs::ComponentId;
using Ecs::ComponentIdManager;
using Ecs::ComponentPool;

TEST(ComponentTypes, AreNumberedInListOrderWithTheirHooksInstalled) {
    Testing::GameApp app;
    app.Boot();
    app.log.Clear();
    const Ecs::World world(64);
    EXPECT_THAT(app.log.Messages(), testing::Contains("Number of Components:113"));

    EXPECT_EQ(ComponentIdManager::NumberOfComponents(), 114);
    EXPECT_EQ(ComponentIdManager::GetComponentType(1).name, "CurrencyUIComp");
    EXPECT_EQ(ComponentIdManager::GetComponentType(113).name, "TweenComp");
    EXPECT_EQ(ComponentIdManager::GetComponentNames(std::vector{84}), "ClickedComp");
    EXPECT_EQ(ComponentIdManager::GetComponentNames(std::vector{38, 55}), "HealthBarUIComp,HealthBarUIComp");
    // These decide that a popup's or a ranged enemy's own hook runs before its object is let go.
    EXPECT_EQ(ComponentId<Game::Enemy::PukeRangeAttackComp>(), 51);
    EXPECT_EQ(ComponentId<UI::ClickedComp>(), 84);
    EXPECT_EQ(ComponentId<UI::PopupComp>(), 96);
    EXPECT_EQ(ComponentId<EcsScene::GameObjectEntityComp>(), 102);
    EXPECT_EQ(ComponentId<EcsScene::TransformComp>(), 103);
    EXPECT_EQ(ComponentId<Tween::TweenComp>(), 113);

    EXPECT_EQ(ComponentPool<EcsScene::GameObjectEntityComp>::Reset, &EcsScene::GameObjectEntityComp::Reset);
    EXPECT_EQ(ComponentPool<EcsScene::GameObjectEntityComp>::Assign, nullptr);
    EXPECT_EQ(ComponentPool<UI::PopupComp>::Reset, &UI::PopupStack::Reset);
    EXPECT_EQ(ComponentPool<UI::PopupComp>::Assign, &UI::PopupStack::Assign);
    EXPECT_EQ(ComponentPool<Game::Enemy::PukeRangeAttackComp>::Reset, &Game::Enemy::PukeRangeAttackComp::Reset);
    EXPECT_EQ(ComponentPool<Game::Enemy::PukeRangeAttackComp>::Assign, nullptr);
}

}  // namespace
}  // namespace Cordon
