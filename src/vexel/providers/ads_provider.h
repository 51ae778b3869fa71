// What the SDK needs of an ads mediation service.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/event.h"

namespace Morva::VexelSDK {

/// One paid impression.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
};

using RevenueEvent = Engine::Event<const std::string& /*adUnitId*/, const AdInfo&>;

// Revenue may be raised on any thread; every other event must be raised on the main one.

/// Interstitials, or rewarded ads.
class IFullScreenAds {
public:
    virtual ~IFullScreenAds() = default;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;

    Engine::Event<> loaded, loadFailed, displayed, displayFailed, clicked, hidden;
    /// Before `hidden`.
    Engine::Event<> rewardReceived;
    RevenueEvent revenuePaid;
};

class IBannerAds {
public:
    enum class Position { BottomCenter };

    virtual ~IBannerAds() = default;

    /// It stays hidden until Show.
    virtual void Create(const std::string& adUnitId, Position position) = 0;
    virtual void SetBackgroundColor(const std::string& adUnitId, Engine::Color color) = 0;
    virtual void StartAutoRefresh(const std::string& adUnitId) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;

    RevenueEvent revenuePaid;
};

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    /// Runs the service's own consent flow, and raises `initialized` after it.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTablet() const = 0;

    virtual IFullScreenAds& Interstitial() = 0;
    virtual IFullScreenAds& Rewarded() = 0;
    virtual IBannerAds& Banner() = 0;

    Engine::Event<> initialized;
};

}  // namespace Morva::VexelSDK
