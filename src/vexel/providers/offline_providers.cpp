/*
 * Implements the six service interfaces without any network, so that the SDK's flows run through
 * to their callbacks. Calls that expect an answer hand it to Later, which delivers it from the
 * main thread's queue some frames on, and never inside the call itself. The rest only log through
 * Note, or return fixed values. The objects keep almost no state beyond a started flag, and
 * deferred answers that capture a provider rely on the installed set staying alive.
 */
#include "vexel/providers/offline_providers.h"

#include <fmt/format.h>

#include "engine/base/jobs.h"
#include "engine/base/log.h"

namespace Morva::VexelSDK {
namespace {

constexpr int AnswerFrames = 3;

/// What it captures must be kept alive by the installed providers, or by `answer` itself.
void Later(std::function<void()> answer, int frames = AnswerFrames) {
    // Counts down by reposting itself: with 3 it posts for 2, then 1, then 0, and the answer runs
    // in the third posted task. With 0 it would run at once, inside the caller.
    if (frames == 0) return answer();
    Engine::MainThread::Post([answer = std::move(answer), frames] { Later(answer, frames - 1); });
}

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    // The text is formatted first and passed as an argument, so braces inside a value are not
    // taken for placeholders by the log.
    Engine::Log::Info("[Offline] {}", fmt::format(format, std::forward<Args>(args)...));
}

// Each pair starts with a space, so callers append the result without a separator and no
// parameters add nothing. A text "shop" named place and a number 0.5 named price give " place=shop
// price=0.5".
std::string Describe(const EventParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        text += " " + name + "=" + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    return text;
}

// An ad service with nothing to show. A load ends in loadFailed and a show in displayFailed;
// loaded, displayed, hidden, rewardReceived and revenuePaid are never raised, so code that waits
// for an ad must also end on the failure events.
class OfflineFullScreenAds : public IFullScreenAds {
public:
    explicit OfflineFullScreenAds(std::string_view format) : format(format) {}

    void Load(const std::string& adUnitId) override {
        Note("ads: load {} {}", format, adUnitId);
        // Captures a bare pointer. OfflineAds holds this object by value, so it lives as long as
        // the installed ads provider does.
        Later([this] { loadFailed(); });
    }
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string& adUnitId) override {
        Note("ads: show {} {}", format, adUnitId);
        Later([this] { displayFailed(); });
    }

private:
    // Only a view: what is passed in must outlive the object, as the string literals in OfflineAds
    // do.
    std::string_view format;
};

// Logs each request at once. Nothing here is deferred, and revenuePaid is never raised.
class OfflineBanner : public IBannerAds {
public:
    void Create(const std::string& adUnitId, Position) override { Note("ads: create banner {}", adUnitId); }
    void SetBackgroundColor(const std::string&, Engine::Color color) override {
        Note("ads: banner background {} {} {} {}", color.r, color.g, color.b, color.a);
    }
    void StartAutoRefresh(const std::string& adUnitId) override { Note("ads: refresh banner {}", adUnitId); }
    void Show(const std::string& adUnitId) override { Note("ads: show banner {}", adUnitId); }
    void Hide(const std::string& adUnitId) override { Note("ads: hide banner {}", adUnitId); }
};

class OfflineAds : public IAdsProvider {
public:
    void Initialize() override {
        Note("ads: initialize");
        // The flag is set before the event is raised, so a listener that asks IsInitialized
        // already gets true. Until then, for the frames that Later waits, it is false.
        Later([this] {
            started = true;
            initialized();
        });
    }
    bool IsInitialized() const override { return started; }
    bool IsTablet() const override { return false; }
    IFullScreenAds& Interstitial() override { return interstitial; }
    IFullScreenAds& Rewarded() override { return rewarded; }
    IBannerAds& Banner() override { return banner; }

private:
    bool started = false;
    OfflineFullScreenAds interstitial{"interstitial"};
    OfflineFullScreenAds rewarded{"rewarded"};
    OfflineBanner banner;
};

class OfflineAttribution : public IAttributionProvider {
public:
    void Start(const Config&) override { Note("attribution: start"); }
    void GetAttribution(std::function<void(const Attribution&)> onAnswer) override {
        // The callback is copied into the task, so the caller need not keep it. The four texts
        // fill network, campaign, adgroup and creative in that order, and costAmount stays empty.
        Later([onAnswer] { onAnswer({"none", "none", "none", "none"}); });
    }
    void TrackEvent(const std::string& token) override { Note("attribution: event {}", token); }
    void TrackAdRevenue(const AdRevenue& ad) override {
        Note("attribution: revenue {} {} {} {} {} {}", ad.source, ad.revenue, ad.currency, ad.network, ad.unit,
             ad.placement);
    }
};

class OfflineSocial : public ISocialProvider {
public:
    void Init(std::function<void()> onInitComplete) override {
        Note("social: initialize");
        // As with the ads, the flag goes first, so that IsInitialized is true inside the callback.
        Later([this, onInitComplete] {
            started = true;
            onInitComplete();
        });
    }
    bool IsInitialized() const override { return started; }
    std::string AppId() const override { return "offline"; }
    void ActivateApp() override { Note("social: activate"); }
    void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters) override {
        Note("social: event {} {}{}", name, valueToSum, Describe(parameters));
    }

private:
    bool started = false;
};

// Unlike the ads and social services, this one is started as soon as Initialize returns, because
// the interface has no completion callback. Events are logged whether or not it has started.
class OfflineGameAnalytics : public IGameAnalyticsProvider {
public:
    void SetBuildVersion(const std::string& version) override { Note("game analytics: build {}", version); }
    void Initialize() override {
        Note("game analytics: initialize");
        started = true;
    }
    bool Initialized() const override { return started; }
    void SubscribeAdImpressions() override { Note("game analytics: follow ad impressions"); }
    void NewProgressionEvent(Progression status, const std::string& level) override {
        Note("game analytics: {} {}",
             status == Progression::Start  ? "start"
             : status == Progression::Fail ? "fail"
                                           : "complete",
             level);
    }
    void NewDesignEvent(const std::string& eventId, std::optional<float> value) override {
        // Tests whether a value is present, not whether it is zero: 0 is still written, 2.5 adds "
        // 2.5", and no value adds nothing after the id.
        Note("game analytics: design {}{}", eventId, value ? fmt::format(" {}", *value) : "");
    }

private:
    bool started = false;
};

// Dependencies are reported as available, so start-up goes on to the remote configuration. Fetch
// and activate each wait their own 3 frames, so activating from the fetch's callback takes 6 in
// all.
class OfflineAppAnalytics : public IAppAnalyticsProvider {
public:
    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> onEnd) override {
        Note("app analytics: check dependencies");
        Later([onEnd] { onEnd({true, "Available"}); });
    }
    AppDescription DefaultApp() const override { return {"offline", "none", "none"}; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { Note("app analytics: collection {}", enabled); }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { Note("app analytics: uncaught is fatal {}", fatal); }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        Note("app analytics: event {}{}", name, Describe(parameters));
    }
    // The cache time is ignored: each call answers after the same delay, however recent the last
    // one was.
    void FetchRemoteConfig(int, std::function<void()> onEnd) override {
        Note("app analytics: fetch remote configuration");
        Later(std::move(onEnd));
    }
    void ActivateRemoteConfig(std::function<void()> onEnd) override {
        Note("app analytics: activate remote configuration");
        Later(std::move(onEnd));
    }
    Values ActiveRemoteValues() const override { return {}; }
};

class OfflineReview : public IReviewProvider {
public:
    std::shared_ptr<const Operation> RequestReviewFlow() override { return Begin("request"); }
    std::shared_ptr<const Operation> LaunchReviewFlow(const std::string&) override { return Begin("launch"); }

private:
    // Returns an operation that is not yet done, for the caller to poll. The task shares
    // ownership, so the caller may drop its pointer before the answer comes. The error code and
    // result stay empty, which reads as success.
    static std::shared_ptr<const Operation> Begin(std::string_view what) {
        Note("review: {}", what);
        auto operation = std::make_shared<Operation>();
        Later([operation] { operation->done = true; });
        return operation;
    }
};

}  // namespace

Providers OfflineProviders() {
    // The order must follow the members of Providers, which this fills by position. Each call
    // makes a new, independent set.
    return {std::make_shared<OfflineAds>(),          std::make_shared<OfflineAttribution>(),
            std::make_shared<OfflineSocial>(),       std::make_shared<OfflineGameAnalytics>(),
            std::make_shared<OfflineAppAnalytics>(), std::make_shared<OfflineReview>()};
}

}  // namespace Morva::VexelSDK
