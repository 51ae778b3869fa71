// Numbers that lie in different content files and must agree.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/data/gun_settings.h"
#include "game/enemy/enemy_ai.h"
#include "game/level/sound_system.h"
#include "game/names/anim_c.h"
#include "morva/misc/destroy_system.h"
#include "support/game_app.h"

namespace Game {
namespace {

using Engine::Content;

/// Seconds until its last particle has died.
float ParticleTime(const GameObject& effect) {
    // The result is the maximum over the object's systems, or 0 without any. For example, a delay
    // of 0.5, a duration of 2 and a longest lifetime of 1 give 3.5 seconds. With a rate of 0 the
    // duration does not count and the sum is 1.5.
    std::vector<Engine::ParticleSystem*> systems;
    effect.GetComponents(systems);
    float time = 0;
    for (const auto* system : systems)
        time = std::max(time, system->delay + (system->rate > 0 ? system->duration : 0) + system->lifetime.y);
    return time;
}

/// Seconds that its longest clip lasts at its lowest pitch.
float SoundTime(const GameObject& effect) {
    const auto source = effect.GetComponent<Engine::AudioSource>();
    // Zero lets the caller's std::max fall back on the particles' time.
    if (!source) return 0;
    const auto picker = effect.GetComponent<RandomClipPlayerSerialized>();
    const auto pitched = effect.GetComponent<RandomPitchSerialized>();
    float length = 0;
    // With a random picker any of its clips may play, so all of them are compared. Otherwise the
    // source's own clip is the only candidate.
    for (const auto& clip : picker ? picker->component.clips : std::vector{source->clip})
        length = std::max(length, clip->Length());
    // A lower pitch plays longer, so the lowest one gives the worst case: a clip of 2 seconds at
    // pitch 0.8 lasts 2.5.
    return length / (pitched ? pitched->component.pitchRange.minInclusive : source->pitch);
}

float AttackClipLength(const GameObject& enemy) {
    // Plays the state on a live copy, because the length is asked of a running animator and not of
    // the template. The copy is left in the scene, so a scene must be booted first.
    Engine::Animator& animator = *Engine::Instantiate(enemy).GetComponent<Engine::Animator>();
    // Has to come before the length is read, which is that of the state now playing on layer 0.
    animator.Play(AnimC::StateHash::Base_Layer_Attack);
    return animator.GetCurrentClipLength(0);
}

class ActorContent : public testing::Test {
protected:
    // A plain floor with a NavMeshSurface, the scene into which AttackClipLength puts its enemies.
    ActorContent() { app.Boot(R"([{"components": {"BoxCollider": {"size": [20, 1, 20]}, "NavMeshSurface": {}}}])"); }

    Testing::GameApp app;
};

TEST_F(ActorContent, EffectsAndSoundsEndThemselvesButNotEarly) {
    for (const char* folder : {"templates/effects", "templates/sounds"}) {
        const std::vector<std::string> paths = Content::List(folder, ".json");
        // An empty folder would let the loop below pass without checking anything.
        ASSERT_FALSE(paths.empty());
        for (const std::string& path : paths) {
            const GameObject& effect = *Content::Load<GameObject>(path);
            if (!effect.GetComponent<Morva::EcsScene::GameObjectEntity>()) continue;  // it goes with its owner
            const auto end = effect.GetComponent<Morva::Misc::DestroyLaterSerialized>();
            // Ends the test at the first effect that has no lifetime, since the next line reads
            // it. A lifetime that is too short is reported and the loop goes on.
            ASSERT_TRUE(end) << path;
            EXPECT_GE(end->component.lifeTime, std::max(ParticleTime(effect), SoundTime(effect))) << path;
        }
    }
}

// The timers and the clips are set in separate content, so a change to one of them must be matched
// in the other, or the attack ends before or after its animation.
TEST_F(ActorContent, AttackClipsLastAsLongAsTheAttacks) {
    // An attack has two parts, up to the hit and from the hit to the end. The clip has to cover
    // their sum.
    const auto both = [](const Enemy::Attacker& ai) {
        return ai.startToAttackPointTimer.Duration() + ai.attackPointToAnimationEndTimer.Duration();
    };
    const auto melee = Content::Load<Enemy::MeleeAISerialized>("templates/enemies/melee");
    const auto ranged = Content::Load<Enemy::RangeEnemyAISerialized>("templates/enemies/ranged");
    const auto explosive = Content::Load<Enemy::ExplosiveEnemyAISerialized>("templates/enemies/explosive");
    EXPECT_FLOAT_EQ(AttackClipLength(melee->GetGameObject()), both(melee->component));
    EXPECT_FLOAT_EQ(AttackClipLength(ranged->GetGameObject()), both(ranged->component));
    // This enemy has a single timer to compare: its clip ends at the moment of the explosion.
    EXPECT_FLOAT_EQ(AttackClipLength(explosive->GetGameObject()),
                    explosive->component.explosionAnimationStartToExplosionPointTimer.Duration());
}

TEST_F(ActorContent, EveryLevelOfALadderHasAValueAndAPrice) {
    for (const GunEntry& gun : GunSettings::Instance().gunTable.Values()) {
        // A generic lambda, so ladders with different types of value can share the check. The
        // gun's name in the message tells which entry is at fault.
        const auto check = [&gun](const auto& ladder) {
            EXPECT_EQ(ladder.values.size(), ladder.prices.size()) << gun.name;
        };
        check(gun.damageValueValueUpgrades);
        check(gun.fireRateValueValueUpgrades);
        check(gun.reloadDurationValueValueUpgrades);
        check(gun.magazineCountValueValueUpgrades);
    }
}

}  // namespace
}  // namespace Game
