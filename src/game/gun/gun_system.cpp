/*
 * Equips, swaps and fires the gun in the player's hand. A swap destroys the held gun's entity,
 * keeps its ammunition counts in the gun data singleton, and builds the next gun from its prefab,
 * its upgrade levels and the counts kept for its type. An update first hands out magazines and
 * takes swap requests, then equips, then shoots. The equip animation's flag therefore holds fire
 * from the very update of the swap.
 */
#include "game/gun/gun_system.h"

#include "game/character/character_animation_system.h"
#include "game/data/player_data.h"
#include "game/gun/gun_data_singleton.h"
#include "game/gun/quantized_value.h"
#include "game/names/anim_c.h"
#include "game/player/player_state_singleton.h"
#include "morva/animation/animator_event_listener.h"
#include "morva/core/scene_extensions.h"

namespace Game {

using Ammo::AmmoComp;
using Morva::EcsScene::GetTransform;

namespace {

// The slot for the gun's own type, which Holster writes and ApplyUpgrades reads. It is empty until
// a gun of that type has been put away, and that is how a first equip is told from a later one.
std::optional<GunOldState>& KeptAmmunition(Entity gun) {
    GunDataSingleton& guns = GunDataSingleton::Instance();
    return ByGunType(gun.GetComponent<GunComp>().gunType, guns.rifleOldState, guns.pistolOldState);
}

void Holster(Entity gun) {
    const AmmoComp& ammo = gun.GetComponent<AmmoComp>();
    // The pistol's magazines are its template's at every equip: only its bullets are kept.
    const bool isRifle = gun.GetComponent<GunComp>().gunType == GunType::Rifle;
    // A running reload is not kept: the gun comes back with no bullets, and AmmoSystem starts its
    // reload from the beginning.
    KeptAmmunition(gun) = GunOldState{isRifle ? ammo.magazineLeftCount : 0, ammo.bulletLeftCount};
    gun.Destroy();
}

void PutInHand(Entity gun, GunHolderComp& holder) {
    Transform& hand = *ByGunType(gun.GetComponent<GunComp>().gunType, holder.rifleParent, holder.pistolParent);
    Transform& transform = GetTransform(gun);
    transform.SetParent(hand, false);
    // Clears position and rotation so that the gun sits exactly on the hand's parent, and hands
    // back the scale it already had.
    transform.SetLocalPose({}, {}, transform.LocalScale());
}

void PlayEquipAnimation(Entity player, Ref<Engine::Animator> animator, const GunComp& gun) {
    animator->SetController(gun.animatorController);
    PlayerStateSingleton::Instance().playingEquipAnimation = true;
    PlayOnUpperBody(*animator, AnimC::StateHash::UpperbodyMasked_Equip);
    // Runs later, when the player or the animator may be gone, so it holds copies and tests each
    // by itself. Until it clears the flag, Shoot fires nothing.
    const auto onEnd = [player, animator] {
        if (player.IsAlive()) PlayerStateSingleton::Instance().playingEquipAnimation = false;
        if (animator) animator->SetLayerWeight(AnimC::Layer::UpperbodyMasked, 0);
    };
    Morva::Animation::MorAddListener(*animator, AnimC::StateHash::UpperbodyMasked_Equip, 1, onEnd, false,
                                     AnimC::Layer::UpperbodyMasked);
}

// Works on a gun just made from its prefab and replaces the prefab's values by those of the
// current upgrade levels. Bonuses from cards are left out here, as they are applied at each shot
// and reload, so a new card also counts for the gun in hand.
void ApplyUpgrades(Entity gun, const GunEntry& entry) {
    const auto valueOf = [&entry](const auto& ladder, GunUpgradeType type) {
        return ladder.values.at(GunData::Get().GetUpgradeLevelIdx(entry.id, type));
    };
    const bool isRifle = gun.GetComponent<GunComp>().gunType == GunType::Rifle;
    Firearm& firearm = isRifle ? static_cast<Firearm&>(gun.GetComponent<RifleComp>()) : gun.GetComponent<PistolComp>();
    firearm.bulletSettings.damage = valueOf(entry.damageValueValueUpgrades, GunUpgradeType::Damage);
    // A rate of 600 shots a minute gives an interval of 0.1 seconds. The timer itself starts at
    // zero, so the first shot has to wait for one interval, which may pass during the equip
    // animation.
    firearm.shootingTimer = {
        GunMath::FireRateRMPToShootingInterval(valueOf(entry.fireRateValueValueUpgrades, GunUpgradeType::FireRate))};

    AmmoComp& ammo = gun.GetComponent<AmmoComp>();
    ammo.reloadTimer = Timer(valueOf(entry.reloadDurationValueValueUpgrades, GunUpgradeType::ReloadSpeed));
    const std::optional<GunOldState>& kept = KeptAmmunition(gun);
    // Without kept counts, the full magazine set by AmmoSerialized stays.
    if (kept) ammo.bulletLeftCount = kept->bulletLeftCount;
    if (!isRifle) return;
    ammo.magazineCount = valueOf(entry.magazineCountValueValueUpgrades, GunUpgradeType::MagazineCount);
    ammo.magazineLeftCount = kept ? kept->magazineLeftCount : ammo.magazineCount;
}

void SpawnAt(Morva::Ecs::World& world, Ref<GameObject> prefab, Transform& muzzle) {
    Transform& spawned = GetTransform(Creation::Instantiate(world, prefab));
    spawned.SetParent(muzzle, false);
    Morva::Core::MorResetLocal(spawned);
}

}  // namespace

// The ids of the equipped guns are read only here, while upgrade levels are looked up at every
// equip.
void GunSystem::Awake() {
    pistolEntry = GunSettings::Instance().gunTable.At(GunData::Get().equippedPistolId);
    rifleEntry = GunSettings::Instance().gunTable.At(GunData::Get().equippedRifleId);
    EquipGun(rifleEntry);
}

void GunSystem::EquipGun(const GunEntry& entry) {
    Q().For<GunHolderComp, CharacterAnimatorComp>(
        [&](Entity player, GunHolderComp& holder, CharacterAnimatorComp& body) {
            // Must come before the new gun is set up: when a rifle replaces a rifle, ApplyUpgrades
            // reads the very counts that this writes.
            if (holder.gunEntity.IsAlive()) Holster(holder.gunEntity);
            holder.gunEntity = Creation::Instantiate(GetWorld(), entry.gunPrefab);
            PutInHand(holder.gunEntity, holder);
            PlayEquipAnimation(player, body.animator, holder.gunEntity.GetComponent<GunComp>());
            ApplyUpgrades(holder.gunEntity, entry);
        });
}

void GunSystem::Update() {
    GunDataSingleton& guns = GunDataSingleton::Instance();
    Q().For<GunComp, AmmoComp>([&guns](GunComp& gun, AmmoComp& ammo) {
        // While a pistol is held, the new magazines stay in the singleton and wait for the rifle.
        if (gun.gunType == GunType::Rifle)
            ammo.magazineLeftCount += std::max(std::exchange(guns.newMagazineForRifle, 0), 0);
        // The flags are passed crosswise, so a held rifle asks for the pistol and a held pistol
        // for the rifle.
        if (std::exchange(guns.tryChangeWeapon, false))
            ByGunType(gun.gunType, guns.equipPistol, guns.equipRifle) = true;
    });
    // If both flags are set, the pistol comes first and the rifle's request stays for the next
    // update.
    if (std::exchange(guns.equipPistol, false)) {
        EquipGun(pistolEntry);
    } else if (std::exchange(guns.equipRifle, false)) {
        EquipGun(rifleEntry);
    }
    Shoot();
}

void GunSystem::Shoot() {
    PlayerStateSingleton& player = PlayerStateSingleton::Instance();
    player.playContinuousShootingAnimation = false;
    player.gunShotThisFrame = false;
    const bool mayShoot = player.hasTarget && !player.playingEquipAnimation;

    Q().For<GunComp, RifleComp, AmmoComp>([&](GunComp& gun, RifleComp& rifle, AmmoComp& ammo) {
        player.playContinuousShootingAnimation = mayShoot;
        FireDueShots(gun, rifle, ammo, mayShoot);
    });
    Q().For<GunComp, PistolComp, AmmoComp>([&](GunComp& gun, PistolComp& pistol, AmmoComp& ammo) {
        player.playContinuousShootingAnimation = false;
        FireDueShots(gun, pistol, ammo, mayShoot);
    });
}

void GunSystem::FireDueShots(const GunComp& gun, Firearm& firearm, AmmoComp& ammo, bool mayShoot) const {
    const int bonus = GunDataSingleton::Instance().gunStatBonusesMap[gun.gunType].fireRateBonusPercentageQuantized;
    // The bonus speeds up time and leaves the interval alone: a normalized bonus of 0.25 turns an
    // interval of 0.1 seconds into 0.08.
    const float deltaTime = Time::DeltaTime() * (1 + QuantizedValue::Normalize(bonus));
    if (!mayShoot) return firearm.shootingTimer.UpdateDontShoot(deltaTime);

    // Shots beyond the bullets that are left are lost.
    for (int shots = firearm.shootingTimer.UpdateAndShoot(deltaTime); shots > 0 && ammo.bulletLeftCount > 0; --shots) {
        --ammo.bulletLeftCount;
        Fire(gun, firearm);
    }
}

void GunSystem::Fire(const GunComp& gun, const Firearm& firearm) const {
    SpawnAt(GetWorld(), gun.fireSoundPrefab, *firearm.muzzleEffectSpawnPos);
    SpawnAt(GetWorld(), firearm.muzzleEffectPrefab, *firearm.muzzleEffectSpawnPos);

    PlayerStateSingleton& player = PlayerStateSingleton::Instance();
    const Vec3 origin = firearm.bulletSpawnPos->Position();
    const Entity bullet = Creation::InstantiatePooled(GetWorld(), firearm.bulletPrefab, origin,
                                                      Engine::LookRotation(player.targetPos - origin));
    // Overwrites all settings, since a pooled bullet may carry those of an earlier shot. The
    // reference is to the bullet's own copy, so the bonus added below does not pile up in the
    // firearm from shot to shot.
    BulletSettings& settings = bullet.GetComponent<BulletComp>().settings = firearm.bulletSettings;
    const int bonus = GunDataSingleton::Instance().gunStatBonusesMap[gun.gunType].damageBonusPercentageQuantized;
    settings.damage += QuantizedValue::CalculateBonus(settings.damage, bonus);
    player.gunShotThisFrame = true;
}

}  // namespace Game
