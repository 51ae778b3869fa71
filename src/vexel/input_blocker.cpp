/*
 * Switches one blocking object on when an interstitial or rewarded ad is shown and off when it
 * closes, through listeners that Awake registers on the facade.
 */
#include "vexel/input_blocker.h"

#include "engine/base/log.h"
#include "vexel/vexel.h"

namespace Morva::VexelSDK {

void InputBlocker::Awake() {
    const Engine::Ref self(this);
    Vexel::Ads::Events::RegisterInterShown([self] { self->BlockInput(); });
    Vexel::Ads::Events::RegisterInterClosed([self] { self->UnblockInput(); });
    Vexel::Ads::Events::RegisterRewardedShown([self] { self->BlockInput(); });
    // The reward flag is ignored: input comes back either way.
    Vexel::Ads::Events::RegisterRewardedClosed([self](bool) { self->UnblockInput(); });
}

void InputBlocker::BlockInput() const {
    Engine::Log::Info("[Vexel] Input Blocked");
    blocker->SetActive(true);
}

void InputBlocker::UnblockInput() const {
    Engine::Log::Info("[Vexel] Input Unblocked");
    blocker->SetActive(false);
}

}  // namespace Morva::VexelSDK
