// The rules' numbers that belong to no one template.
#pragma once

#include "morva/sheetsettings/sheet_scriptable.h"

namespace Game {

struct GameSettings : Morva::Settings::GlobalSettings<GameSettings> {
    int goldCoinPerKillOnWin = 100;
    int goldCoinPerKillOnFail = 50;
    float limpDamageMultiplier = 0.5f;
    float headDamageMultiplier = 2;
    float bodyDamageMultiplier = 1;
    ENGINE_FIELDS(GameSettings, goldCoinPerKillOnWin, goldCoinPerKillOnFail, limpDamageMultiplier, headDamageMultiplier,
                  bodyDamageMultiplier)
};

/// Empty so far: every value of an enemy is on its template.
struct EnemySettingsScriptable : Morva::SheetSettings::GlobalSheetSettingsScriptable<EnemySettingsScriptable> {};

}  // namespace Game
