#include "morva/input/finger_input.h"

namespace Morva::Input::FingerInput {
namespace {

std::shared_ptr<const State> fakeFingerStates;

}  // namespace

const State& GetFingerStates(bool ignoreFake) {
    return fakeFingerStates && !ignoreFake ? *fakeFingerStates : Data().fingerStates;
}

Finger GetByIdx(int idx, bool ignoreFake) {
    return idx >= 0 && idx < Count(ignoreFake) ? GetFingerStates(ignoreFake).fingerCurrentStates[idx]
                                               : Finger::UnDefined();
}

void SetFakeData(std::shared_ptr<const State> fakeData) { fakeFingerStates = std::move(fakeData); }
void ClearFakeData() { fakeFingerStates.reset(); }

}  // namespace Morva::Input::FingerInput
