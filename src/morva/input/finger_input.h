// This frame's fingers, for everyone who reads them.
#pragma once

#include "morva/input/finger_manager_mono.h"

/// While fake data is set, the readers see that, unless they ask to ignore it.
namespace Morva::Input::FingerInput {

using State = FingerManagerMono::State;

inline FingerManagerMono& Data() { return *FingerManagerMono::instance; }
const State& GetFingerStates(bool ignoreFake = false);

inline int Count(bool ignoreFake = false) { return GetFingerStates(ignoreFake).FingerCount(); }
/// The undefined finger for an index that has none.
Finger GetByIdx(int idx, bool ignoreFake = false);
inline Finger GetById(int fingerId, bool ignoreFake = false) {
    return GetFingerStates(ignoreFake).GetCurrent(fingerId);
}
inline Finger Default(bool ignoreFake = false) { return GetById(0, ignoreFake); }

// These change the real fingers.
inline void SetById(const Finger& finger, int fingerId) { Data().fingerStates.SetCurrent(fingerId, finger); }
inline void SetDefault(const Finger& finger) { SetById(finger, 0); }
inline void ResetAll() { Data().fingerStates.ResetAll(); }

void SetFakeData(std::shared_ptr<const State> fakeData);
void ClearFakeData();
/// Start-up hook.
inline void Reset() { ClearFakeData(); }

}  // namespace Morva::Input::FingerInput
