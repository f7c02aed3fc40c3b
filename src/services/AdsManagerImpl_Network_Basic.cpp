/*
 * Turns the SDK's events into a cycle of loading, showing, rewarding and closing for one rewarded
 * ad unit. Init resolves the unit ids, installs the event handlers and starts the SDK, whose
 * initialised event makes a request; a close makes the next one, and a failed load schedules one
 * through a delayed routine. The steps share the listener slots, the flag of a running show and
 * the id of the waiting retry. Callers install the per-video listeners after the first request and
 * before ShowRewardedAd.
 */
#include "services/AdsManagerImpl_Network_Basic.h"

#include <algorithm>
#include <utility>

#include "platform/ads/AdMediationSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/AdsManager.h"
#include "services/AdsManagerParam.h"
#include "services/CloudStat.h"

namespace Fendrik {

AdsManagerImpl_Network_Basic::AdsManagerImpl_Network_Basic(Zarno::Engine& engine) : engine_(engine) {}

AdsManagerImpl_Network_Basic::~AdsManagerImpl_Network_Basic() {
    // A waiting retry is a coroutine that uses this object when it resumes, so it must be stopped
    // before the members are gone.
    CancelRetry();
}

void AdsManagerImpl_Network_Basic::Log(const std::string& handler, const std::string& adUnitId) const {
    Zarno::Log::Info(handler, " ", adUnitId);
}

// A slot can be empty in two ways: not created yet, or created and holding no listener. Both are
// passed over.
void AdsManagerImpl_Network_Basic::Invoke(const std::optional<Callback>& slot) {
    if (slot && *slot) (*slot)();
}

void AdsManagerImpl_Network_Basic::Init() {
    // Both ids are read once, here; a remote value that is activated later does not change the
    // units in use.
    _bannerAdUnits[0] =
        AdsManager::getAdUnitId(engine_, CloudStat::RCKEY_NS_AD_BANNER_ID, AdsManagerParam::banner);
    _rewardedVideoAdUnits[0] =
        AdsManager::getAdUnitId(engine_, CloudStat::RCKEY_NS_AD_REWARDED_ID, AdsManagerParam::rewarded);
    sdk_ = engine_.GetService<Zarno::AdMediationSdk>();
    // With sdk_ left null, IsRewardedAdReady answers false and RequestRewarded stops before the
    // SDK, so callers need no check of their own.
    if (sdk_ == nullptr) {
        Zarno::Log::Warning(TAG, ".Init: no ad-mediation SDK in this run; no videos will be offered");
        return;
    }
    Zarno::AdSdkConfig config;
    // The banner id serves only to initialise the SDK; nothing else in this class reads it.
    config.adUnitId = _bannerAdUnits[0];
    config.legitimateInterestConsent = false;
    config.logLevel = Zarno::AdLogLevel::Debug;
    config.mediatedNetworks = {"house", "admob", "applovin", "unity", "vungle", "ironsource"};
    // Subscribe before initialising: an SDK may report at once.
    sdk_->events().initialized = [this](const std::string& unit) { OnSdkInitializedEvent(unit); };
    // Must come before Initialize as well: the initialised event makes a request, perhaps still
    // inside that call, and the handlers for its result have to be in place by then.
    InitRewardVideo();
    sdk_->Initialize(config);
    sdk_->EnableLocationSupport(true);
}

void AdsManagerImpl_Network_Basic::InitRewardVideo() {
    sdk_->LoadRewardedPlugins({_rewardedVideoAdUnits.begin(), _rewardedVideoAdUnits.end()});
    Zarno::AdSdkEvents& e = sdk_->events();
    e.loaded = [this](const std::string& u) { OnRewardedVideoLoadedEvent(u); };
    e.failed = [this](const std::string& u, const std::string& err) { OnRewardedVideoFailedEvent(u, err); };
    e.expired = [this](const std::string& u) { OnRewardedVideoExpiredEvent(u); };
    e.shown = [this](const std::string& u) { OnRewardedVideoShownEvent(u); };
    e.clicked = [this](const std::string& u) { OnRewardedVideoClickedEvent(u); };
    e.failedToPlay = [this](const std::string& u, const std::string& err) {
        OnRewardedVideoFailedToPlayEvent(u, err);
    };
    e.receivedReward = [this](const std::string& u, const std::string& label, float amount) {
        OnRewardedVideoReceivedRewardEvent(u, label, amount);
    };
    e.closed = [this](const std::string& u) { OnRewardedVideoClosedEvent(u); };
    e.leavingApplication = [this](const std::string& u) { OnRewardedVideoLeavingApplicationEvent(u); };
}

void AdsManagerImpl_Network_Basic::OnSdkInitializedEvent(const std::string& adUnitId) {
    Zarno::Log::Info("OnSdkInitializedEvent ", adUnitId);
    RequestRewarded();
}

void AdsManagerImpl_Network_Basic::RequestRewarded() {
    Zarno::Log::Info(TAG, ".RequestRewarded rewardedAdUnitId=", _rewardedVideoAdUnits[0]);
    // Each slot is created only if it is missing, so a repeated request, such as a retry, keeps
    // the listeners already installed.
    if (!videoRewarded) videoRewarded = Callback{};
    if (!videoRewardLoaded) videoRewardLoaded = Callback{};
    if (!videoRewardFailToLoad) videoRewardFailToLoad = Callback{};
    if (!videoEnded) videoEnded = Callback{};
    CancelRetry();  // this request is the one a waiting retry would have made
    // The slots exist by now even without an SDK, so the setters store their listeners in that
    // case too, though no event will run them.
    if (sdk_ == nullptr) return;
    Zarno::RewardedRequest request;
    request.adUnitId = _rewardedVideoAdUnits[0];
    sdk_->RequestRewarded(request);
}

bool AdsManagerImpl_Network_Basic::IsRewardedAdReady() {
    return sdk_ != nullptr && sdk_->HasRewarded(_rewardedVideoAdUnits[0]);
}

void AdsManagerImpl_Network_Basic::ShowRewardedAd(const std::string& location) {
    Zarno::Log::Info(TAG, ".ShowRewardedAd");
    // Returns without running a listener when no video is ready, so a caller that waits for the
    // ended listener has to check readiness first.
    if (!IsRewardedAdReady()) return;
    // Location and flag are set before the SDK call, since the reward or the end of the video may
    // be reported from inside it.
    currentRewardedLocation = location;
    videoShown_ = true;
    sdk_->ShowRewarded(_rewardedVideoAdUnits[0], "");
}

void AdsManagerImpl_Network_Basic::setVideoRewardedListener(Callback call) {
    if (videoRewarded) videoRewarded = std::move(call);
}
void AdsManagerImpl_Network_Basic::setVideoRewardLoadedListener(Callback call) {
    if (videoRewardLoaded) videoRewardLoaded = std::move(call);
}
void AdsManagerImpl_Network_Basic::setVideoRewardFailedToLoadListener(Callback call) {
    if (videoRewardFailToLoad) videoRewardFailToLoad = std::move(call);
}
void AdsManagerImpl_Network_Basic::setVideoEndedListener(Callback call) {
    if (videoEnded) videoEnded = std::move(call);
}

void AdsManagerImpl_Network_Basic::EndShownVideo() {
    // When a failure to play is followed by a close, the first call clears the flag and the second
    // returns here. Without this check the close would drop listeners installed in between for the
    // next video.
    if (!videoShown_) return;
    videoShown_ = false;
    // Emptied before the ended listener runs, so that it may install the listeners of a next video.
    const auto take = [](std::optional<Callback>& slot) {
        // The old callback is handed out and an empty one left behind; the optional itself stays
        // engaged, because the setters ignore a slot that is not.
        return slot ? std::exchange(*slot, Callback{}) : Callback{};
    };
    // These two are dropped without being run. The loaded listener is not taken, as it does not
    // belong to a single video.
    take(videoRewarded);
    take(videoRewardFailToLoad);
    const Callback ended = take(videoEnded);
    // Runs from the local variable, so a listener that installs a new ended listener does not
    // overwrite the function being executed.
    if (ended) ended();
}

void AdsManagerImpl_Network_Basic::ScheduleRetry() {
    // Keeps at most one retry waiting: a further failure replaces the earlier retry instead of
    // adding a second request beside it.
    CancelRetry();
    AdsManager* owner = AdsManager::Instance(engine_);
    if (owner == nullptr) {
        Zarno::Log::Warning(TAG, ": no AdsManager to time a new request; no video until the next close");
        return;
    }
    // The wait is the value before doubling. Failures in a row wait 2, 4, 8, 16, 32 and then 60
    // seconds, because 64 is cut to the maximum.
    const float seconds = retrySeconds_;
    retrySeconds_ = std::min(retrySeconds_ * 2.0f, kMaxRetrySeconds);
    Zarno::Log::Info(TAG, ".RequestRewarded again in ", seconds, " s");
    retry_ = owner->StartRoutine(RetryAfter(seconds));
}

void AdsManagerImpl_Network_Basic::CancelRetry() {
    if (retry_ == 0) return;
    engine_.routines().Stop(retry_);
    retry_ = 0;
}

// The parameter is passed by value so that the coroutine keeps its own copy while it is suspended.
Zarno::Routine AdsManagerImpl_Network_Basic::RetryAfter(float seconds) {
    co_await Zarno::WaitUnscaledSeconds(seconds);
    retry_ = 0;  // over: the request below must not stop the routine it runs in
    RequestRewarded();
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoLoadedEvent(const std::string& adUnitId) {
    Log("OnRewardedVideoLoadedEvent", adUnitId);
    retrySeconds_ = kFirstRetrySeconds;
    Invoke(videoRewardLoaded);
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoFailedEvent(const std::string& adUnitId,
                                                              const std::string& error) {
    Zarno::Log::Info("OnRewardedVideoFailedEvent ", adUnitId, " ", error);
    // A no-fill is passing (the house ads fill nine requests in ten): without another request every
    // rewarded offer would stay unavailable for the rest of the run. Scheduled before the listener
    // runs, so that a listener that requests at once replaces the retry.
    ScheduleRetry();
    Invoke(videoRewardFailToLoad);
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoExpiredEvent(const std::string& adUnitId) {
    Log("OnRewardedVideoExpiredEvent", adUnitId);
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoShownEvent(const std::string& adUnitId) {
    Log("OnRewardedVideoShownEvent", adUnitId);
    if (CloudStat* cloud = CloudStat::Instance(engine_)) {
        // One impression gives two events, the first with the ad format and the second without
        // parameters. Both are left out when there is no CloudStat instance.
        cloud->LogNormalEvent(CloudStat::EVENT_NS_AD_IMPRESSION, "format", "rewarded");
        cloud->LogSimpleEvent(CloudStat::EVENT_NS_AD_SHOW_REWARDED);
    }
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoClickedEvent(const std::string& adUnitId) {
    Log("OnRewardedVideoClickedEvent", adUnitId);
    if (CloudStat* cloud = CloudStat::Instance(engine_)) {
        cloud->LogNormalEvent(CloudStat::EVENT_NS_AD_CLICK, "format", "rewarded");
    }
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId,
                                                                    const std::string& error) {
    Zarno::Log::Info("OnRewardedVideoFailedToPlayEvent ", adUnitId, " ", error);
    EndShownVideo();
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId,
                                                                      const std::string&, float) {
    Log("OnRewardedVideoReceivedRewardEvent", adUnitId);
    if (CloudStat* cloud = CloudStat::Instance(engine_)) {
        // The reward event does not carry the place of the offer, so the location stored by
        // ShowRewardedAd is sent.
        cloud->LogNormalEvent(CloudStat::EVENT_NS_AD_EARN_REWARDED, "location", currentRewardedLocation);
    }
    // Relies on the reward being reported before the close, since EndShownVideo empties this slot.
    Invoke(videoRewarded);
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoClosedEvent(const std::string& adUnitId) {
    Log("OnRewardedVideoClosedEvent", adUnitId);
    // The order matters: the ended listener may install listeners for the next video, and they
    // have to be in place before the request below can report a result.
    EndShownVideo();
    RequestRewarded();
}

void AdsManagerImpl_Network_Basic::OnRewardedVideoLeavingApplicationEvent(const std::string& adUnitId) {
    Log("OnRewardedVideoLeavingApplicationEvent", adUnitId);
}

}  // namespace Fendrik
