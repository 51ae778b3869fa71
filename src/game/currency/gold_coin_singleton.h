// The player's gold. It saves nothing itself: the amount reaches the file with the next save of the player's data.
#pragma once

#include "game/currency/currency_singleton_base.h"
#include "game/data/player_data.h"

namespace Game {

struct GoldCoinSingleton : Singleton<GoldCoinSingleton, Currency::CurrencySingletonBase> {
    int RealValue() const override { return CurrencyData::Get().goldCoin; }
    void SetRealValue(int value) override { CurrencyData::Get().goldCoin = value; }
};

}  // namespace Game
