#pragma once

#include <array>
#include <optional>
#include <string>

#include "services/IAdsManagerImpl.h"

namespace Zarno {
class Engine;
class AdMediationSdk;
}  // namespace Zarno

namespace Fendrik {

// Rewarded videos from the ad-mediation SDK: one rewarded ad unit, one video kept loaded whenever the
// SDK can (a request after initialisation and after each close; none after a failed load or an
// expiry), the caller's location remembered from show to reward, and analytics for impressions,
// clicks and rewards. With no SDK in the run it behaves like the dummy. The caller's per-video
// listeners (rewarded, failed to load, ended) are dropped when the shown video ends, closed or failed
// to play; the loaded listener stays until replaced.
class AdsManagerImpl_Network_Basic : public IAdsManagerImpl {
public:
    explicit AdsManagerImpl_Network_Basic(Zarno::Engine& engine);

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

    Zarno::Engine& engine_;
    Zarno::AdMediationSdk* sdk_ = nullptr;
    bool videoShown_ = false;  // from a show until that video's first close or failure to play
};

}  // namespace Fendrik
