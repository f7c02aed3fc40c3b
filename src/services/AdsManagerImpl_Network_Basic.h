#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/Routine.h"
#include "services/IAdsManagerImpl.h"

namespace Zarno {
class Engine;
class AdMediationSdk;
}  // namespace Zarno

namespace Fendrik {

// Rewarded videos from the ad-mediation SDK: one rewarded ad unit, one video kept loaded whenever the
// SDK can (a request after initialisation and after each close; after a failed load another request
// follows with a capped exponential backoff; none after an expiry), the caller's location remembered
// from show to reward, and analytics for impressions, clicks and rewards. With no SDK in the run it behaves
// like the dummy. The caller's per-video listeners (rewarded, failed to load, ended) are dropped when the
// shown video ends, closed or failed to play; the loaded listener stays until replaced.
class AdsManagerImpl_Network_Basic : public IAdsManagerImpl {
public:
    // The waits before asking again after failed loads, in seconds of unscaled time (they run on while
    // the game is paused): the first, doubled after every further failure up to the last; a load that
    // succeeds starts over at the first.
    static constexpr float kFirstRetrySeconds = 2.0f;
    static constexpr float kMaxRetrySeconds = 60.0f;

    explicit AdsManagerImpl_Network_Basic(Zarno::Engine& engine);
    ~AdsManagerImpl_Network_Basic() override;
    AdsManagerImpl_Network_Basic(const AdsManagerImpl_Network_Basic&) = delete;
    AdsManagerImpl_Network_Basic& operator=(const AdsManagerImpl_Network_Basic&) = delete;

    void Init() override;
    void RequestRewarded() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd(const std::string& location) override;
    void setVideoRewardedListener(Callback call) override;
    void setVideoRewardLoadedListener(Callback call) override;
    void setVideoRewardFailedToLoadListener(Callback call) override;
    void setVideoEndedListener(Callback call) override;

    // The SDK's events.
    void OnSdkInitializedEvent(const std::string& adUnitId);
    void OnRewardedVideoLoadedEvent(const std::string& adUnitId);
    void OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnRewardedVideoExpiredEvent(const std::string& adUnitId);
    void OnRewardedVideoShownEvent(const std::string& adUnitId);
    void OnRewardedVideoClickedEvent(const std::string& adUnitId);
    void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const std::string& error);
    void OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId, const std::string& label,
                                            float amount);
    void OnRewardedVideoClosedEvent(const std::string& adUnitId);
    void OnRewardedVideoLeavingApplicationEvent(const std::string& adUnitId);

    const std::string TAG = "AdsManagerImpl_Network_Basic";
    std::array<std::string, 1> _bannerAdUnits;
    std::array<std::string, 1> _rewardedVideoAdUnits;
    std::string currentRewardedLocation;
    // Created by the first request; a setter before then has no effect.
    std::optional<Callback> videoRewarded;
    std::optional<Callback> videoRewardLoaded;
    std::optional<Callback> videoRewardFailToLoad;
    std::optional<Callback> videoEnded;

private:
    void InitRewardVideo();
    void Log(const std::string& handler, const std::string& adUnitId) const;
    static void Invoke(const std::optional<Callback>& slot);
    // The shown video is over: empties the per-video slots (they stay created), then runs the ended
    // listener that was in them. Only the first end of a show counts (a failure to play may still be
    // followed by a close).
    void EndShownVideo();
    // Requests again after the current backoff, timed by a routine of the ad facade's component (which
    // owns this object and lives for the run), and doubles the backoff for the failure after.
    void ScheduleRetry();
    void CancelRetry();
    Zarno::Routine RetryAfter(float seconds);

    Zarno::Engine& engine_;
    Zarno::AdMediationSdk* sdk_ = nullptr;
    bool videoShown_ = false;  // from a show until that video's first close or failure to play
    float retrySeconds_ = kFirstRetrySeconds;  // the wait after the next failed load
    Zarno::RoutineId retry_ = 0;               // the waiting retry; 0 for none
};

}  // namespace Fendrik
