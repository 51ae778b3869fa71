// A currency's counter, which holds back from the displays what has not yet been seen to arrive.
#pragma once

#include <set>

#include "game/vocabulary.h"

namespace Game::Currency {

class CurrencySingletonBase : public Morva::MonoDatabase::MonoSingleton {
public:
    /// Granted with animation, and still waiting for its coins.
    int notAnimatedPart = 0;
    /// Its coins are in flight.
    int currentlyAnimatedPart = 0;

    bool IsPersistent() const override { return true; }
    virtual int RealValue() const = 0;
    virtual void SetRealValue(int value) = 0;

    int DisplayValue() const { return RealValue() - notAnimatedPart - currentlyAnimatedPart; }
    bool HasEnough(int amount) const { return RealValue() >= amount; }

    void Increase(int amount, bool animate) {
        const int granted = std::min(amount, std::numeric_limits<int>::max() - std::max(RealValue(), 0));
        SetRealValue(RealValue() + granted);
        if (animate) notAnimatedPart += granted;
    }

    /// Not below zero.
    void Decrease(int amount) { SetRealValue(std::max(RealValue() - amount, 0)); }

    void StartAnimate(int amount) {
        notAnimatedPart -= amount;
        currentlyAnimatedPart += amount;
    }

    /// Returns the amount.
    int StartAnimateAll() {
        const int amount = notAnimatedPart;
        StartAnimate(amount);
        return amount;
    }

    void EndAnimate(int amount) { currentlyAnimatedPart -= amount; }
    bool AllAnimated() const { return notAnimatedPart == 0 && currentlyAnimatedPart == 0; }

    /// No coins start while anyone holds a pause.
    bool PauseCurrencySpawners() const { return !currencySpawnerPauseLocks.empty(); }

    void SetCurrencySpawnerPause(const std::string& key, bool pause) {
        if (pause) {
            currencySpawnerPauseLocks.insert(key);
        } else {
            currencySpawnerPauseLocks.erase(key);
        }
    }

private:
    std::set<std::string> currencySpawnerPauseLocks;
};

}  // namespace Game::Currency
