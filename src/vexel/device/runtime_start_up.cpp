/*
 * Starts the services once the consent flow is over, and brings their callbacks to the main
 * thread. Initialize is a coroutine that polls a flag set by the ads provider, then starts ads,
 * attribution, social, game analytics and Firebase in turn. Revenue and attribution callbacks only
 * post to the shared action queue, which LateUpdate runs. The flags left behind decide what is
 * reported later, and GetStateText sums them up.
 */
#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "vexel/device/runtime_implementation.h"
#include "vexel/providers/providers.h"
#include "vexel/user_data.h"

namespace Morva::VexelSDK {

using namespace Engine;

namespace {

constexpr float StartUpGrace = 0.5f;  // seconds

void StoreAttribution(const IAttributionProvider::Attribution& attribution) {
    UserData& user = UserData::Get();
    user.network = attribution.network;
    user.campaign = attribution.campaign;
    user.adgroup = attribution.adgroup;
    user.creative = attribution.creative;
    // An attribution without a cost is stored as 0, so a stored 0 can also mean that the cost is
    // unknown.
    user.cpi = attribution.costAmount.value_or(0);
    UserData::Save();
}

void ActivateSocialApp() {
    ISocialProvider& social = *Providers::Get().social;
    // This also serves as the callback of Init, so it checks again that the service did come up.
    if (!social.IsInitialized()) return;
    Log::Info("[Vexel] Facebook Activate App");
    social.ActivateApp();
}

void InitFacebook() {
    Log::Info("[Vexel] Facebook Initialize");
    ISocialProvider& social = *Providers::Get().social;
    social.IsInitialized() ? ActivateSocialApp() : social.Init(ActivateSocialApp);
}

void InitGameAnalytics() {
    IGameAnalyticsProvider& analytics = *Providers::Get().gameAnalytics;
    // Players are grouped by the version that they first installed.
    analytics.SetBuildVersion(UserData::Get().installVersion);
    // The version has to be set before the service starts.
    analytics.Initialize();
    analytics.SubscribeAdImpressions();
}

std::shared_ptr<const bool> StartConsentFlow() {
    // The flag is shared because the listener stays with the provider and may outlive the
    // coroutine that polls it.
    const auto completed = std::make_shared<bool>(false);
    // Added before Initialize, so that a completion reported during that call is not missed.
    Providers::Get().ads->initialized.Add([completed] { *completed = true; });
    Providers::Get().ads->Initialize();
    return completed;
}

}  // namespace

Sequence RuntimeImplementation::Initialize() {
    // The queue is run by this object's LateUpdate, so the object has to outlive scene changes.
    DontDestroyOnLoad(GetGameObject());
    Log::Info("[Vexel] Start consent flow");
    UserData::Get();

    const std::shared_ptr<const bool> consentCompleted = StartConsentFlow();
    while (!*consentCompleted) co_yield NextFrame();

    Log::Info("[Vexel] Consent Flow is Completed, initializing SDKs...");
    InitMaxAds();
    InitAdjust();
    InitFacebook();
    InitGameAnalytics();
    firebaseHandler->Init();
    co_yield WaitForSeconds(StartUpGrace);
}

void RuntimeImplementation::InitMaxAds() {
    IAdsProvider& ads = *Providers::Get().ads;
    const Ref self(this);
    // Before the handler's own listeners, so that the events fire before a caller is answered.
    ads.Interstitial().displayed.Add([self] { self->OnInterShown.Fire(); });
    ads.Interstitial().hidden.Add([self] { self->OnInterClosed.Fire(); });
    ads.Rewarded().displayed.Add([self] { self->OnRewardedShown.Fire(); });
    ads.Rewarded().hidden.Add([self] { self->OnRewardedClosed.Fire(false); });

    // Makes the revenue listener for one ad type, since the provider's callback does not carry the
    // type.
    const auto reportAs = [self, queue = mainThreadActions](AdType type) {
        return [=](const std::string& adUnitId, const AdInfo& info) {
            // The id and the info are copied into the action: the callback's references may be
            // gone by the time the queue runs.
            queue->Post([=] { self->OnImpressionTrackedEvent(adUnitId, info, type); });
        };
    };
    ads.Rewarded().revenuePaid.Add(reportAs(AdType::Rewarded));
    ads.Interstitial().revenuePaid.Add(reportAs(AdType::Inter));
    ads.Banner().revenuePaid.Add(reportAs(AdType::Banner));

    const MaxAdSettings& ids = Settings::Instance()->adSettings;
    // Every platform other than iOS takes the Android ids.
    maxAdHandler->InitializeAds(App::Platform() == PlatformKind::IOS ? ids.iosAdIds : ids.androidAdIds);
}

void RuntimeImplementation::InitAdjust() {
    using Environment = IAttributionProvider::Environment;
    const std::string& appToken = Settings::Instance()->adjustSettings.appToken;
    // Without a token the flag stays false, and ad revenue and milestone events are then not sent
    // to attribution.
    if (appToken.empty()) return;

    const bool development = App::IsDebugBuild();
    const std::string socialAppId = Providers::Get().social->AppId();
    IAttributionProvider& service = *Providers::Get().attribution;
    service.Start({appToken, development ? Environment::Sandbox : Environment::Production, development, socialAppId});
    // Captures the queue and not this object, so a late answer can still be posted after the
    // object is gone.
    service.GetAttribution([queue = mainThreadActions](const IAttributionProvider::Attribution& attribution) {
        queue->Post([attribution] { StoreAttribution(attribution); });
    });
    adjustInitialized = true;
    Log::Info("[Vexel] Adjust Initialized env:{} fb:{}", development ? "Sandbox" : "Production", socialAppId);
}

std::string RuntimeImplementation::GetStateText() const {
    const Providers& services = Providers::Get();
    const bool social = services.social->IsInitialized();
    const bool ads = services.ads->IsInitialized();
    const bool gameAnalytics = services.gameAnalytics->Initialized();
    const bool appAnalytics = firebaseHandler->AnalyticsInitialized();
    const bool remoteConfig = firebaseHandler->RemoteConfigInitialized();
    // Test needs three services, and Launch needs those and the other three. With social, ads and
    // game analytics up but the configuration still being fetched, Test holds and Launch does not.
    const bool test = social && ads && gameAnalytics;
    const bool launch = test && adjustInitialized && appAnalytics && remoteConfig;
    return fmt::format(
        "Test:{}-Launch:{}-Facebook:{},{}-MaxAds:{}-GameAnalytics:{}-Adjust:{}-FirebaseAnalytics:{}-FirebaseRemote:{}-",
        TrueOrFalse(test), TrueOrFalse(launch), TrueOrFalse(social), services.social->AppId(), TrueOrFalse(ads),
        TrueOrFalse(gameAnalytics), TrueOrFalse(adjustInitialized), TrueOrFalse(appAnalytics),
        TrueOrFalse(remoteConfig));
}

// The main thread here is the one that constructed this object.
void RuntimeImplementation::ThreadLog(std::string_view tag) const {
    Log::Info("[Vexel] {} on {} Thread", tag, std::this_thread::get_id() == mainThreadId ? "Main" : "Background");
}

void RuntimeImplementation::LateUpdate() {
    // What the revenue and attribution callbacks posted runs here, and an exception from an action
    // goes to the log.
    mainThreadActions->RunPosted(
        [](const std::exception& error) { Log::Error("[Vexel] Exception in main thread action: {}", error.what()); });
}

}  // namespace Morva::VexelSDK
