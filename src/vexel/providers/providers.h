// The outside services that the device implementation talks to. docs/services.md tells how to connect a real one.
#pragma once

#include "vexel/providers/ads_provider.h"
#include "vexel/providers/app_analytics_provider.h"
#include "vexel/providers/attribution_provider.h"
#include "vexel/providers/game_analytics_provider.h"
#include "vexel/providers/review_provider.h"
#include "vexel/providers/social_provider.h"

namespace Morva::VexelSDK {

struct Providers {
    std::shared_ptr<IAdsProvider> ads;
    std::shared_ptr<IAttributionProvider> attribution;
    std::shared_ptr<ISocialProvider> social;
    std::shared_ptr<IGameAnalyticsProvider> gameAnalytics;
    std::shared_ptr<IAppAnalyticsProvider> appAnalytics;
    std::shared_ptr<IReviewProvider> review;

    /// From a start-up hook, before the first scene. Throws when one of them is missing.
    static void Install(Providers providers);
    /// Throws before that.
    static const Providers& Get();
};

}  // namespace Morva::VexelSDK
