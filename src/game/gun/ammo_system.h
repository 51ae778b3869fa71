// Reloads the held gun when it is empty, and shows its ammunition.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/vocabulary.h"

namespace Game::Ammo {

// The ammunition of one gun entity. GunSystem takes bullets out, and AmmoSystem fills the magazine
// again once bulletLeftCount is zero.
struct AmmoComp : IComponent {
    static constexpr int Endless = -1;

    int magazineCount = 0;  // or Endless
    int bulletCountPerMagazine = 0;
    Timer reloadTimer;
    int bulletLeftCount = 0;
    int magazineLeftCount = 0;  // beside the one in the gun
    bool reloading = false;
    ENGINE_FIELDS(AmmoComp, magazineCount, bulletCountPerMagazine, reloadTimer)

    bool IsEndless() const { return magazineCount == Endless; }
};

// Sets the counts that are not among the engine fields, so a new gun starts with a full magazine.
// GunSystem may then replace them with the counts kept from an earlier equip.
struct AmmoSerialized : SerializedComponent<AmmoComp> {
    AmmoComp GetComponent() override {
        component.bulletLeftCount = component.bulletCountPerMagazine;
        // Copies Endless as well, so ask IsEndless and do not test this count for being positive.
        component.magazineLeftCount = component.magazineCount;
        return component;
    }
};

struct AmmoUIComp : IComponent {
    Ref<Engine::Label> ammoLeftText;
    Ref<Engine::Label> magazineLeftText;
    Ref<GameObject> infiniteMagazineIcon;
    Ref<Engine::Image> gunIcon;
    ENGINE_FIELDS(AmmoUIComp, ammoLeftText, magazineLeftText, infiniteMagazineIcon, gunIcon)
};

struct AmmoUISerialized : SerializedComponent<AmmoUIComp> {};

class AmmoSystem : public SystemBase {
public:
    void Update();
};

}  // namespace Game::Ammo
