#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/AdOverlay.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Random.h"

namespace Zarno {

struct HouseAdsSettings {
    float initializeSeconds = 0.5f;  // until the initialised event
    float loadSeconds = 1.5f;        // until a request fills or fails
    float fillRate = 0.9f;           // share of requests that fill, 0..1
    float videoSeconds = 5.0f;       // length of a video; the reward is earned at its end
    float expirySeconds = 3600.0f;   // a loaded video not shown by then expires
    // With no overlay to press close on, a played video closes itself after this long.
    float autoCloseSeconds = 0.5f;
    std::string clickUrl = "https://fendrik.games/zarno";
    std::uint64_t seed = 0;
};

// The game's own rewarded videos, as a real ad SDK on the desktop: it initialises after a moment,
// fills requests after a latency at a configurable rate, plays a full-screen video of the game's own
// content with a countdown, pays the reward at the end, offers a close button and a click-through,
// and lets unplayed videos expire. Time is unscaled frame time, so videos play on while the game is
// paused. Events are raised from the frame loop, on the main thread.
class HouseAdsSdk : public AdMediationSdk, public EngineSystem {
public:
    explicit HouseAdsSdk(HouseAdsSettings settings = {});

    void Initialize(const AdSdkConfig& config) override;
    void EnableLocationSupport(bool enabled) override { locationEnabled_ = enabled; }
    void LoadRewardedPlugins(const std::vector<std::string>& adUnitIds) override;
    void RequestRewarded(const RewardedRequest& request) override;
    bool HasRewarded(const std::string& adUnitId) const override;
    void ShowRewarded(const std::string& adUnitId, const std::string& customData) override;

    void FrameUpdate(Engine& engine, float scaledDelta) override;

    // The overlay's buttons. Close before the end forfeits the reward.
    void Close();
    void Click();

    void SetOverlay(AdOverlay* overlay) { overlay_ = overlay; }
    void SetUrlOpener(std::function<void(const std::string&)> open) { openUrl_ = std::move(open); }
    bool IsShowing() const { return showing_.has_value(); }
    bool locationEnabled() const { return locationEnabled_; }

private:
    enum class UnitState { Idle, Loading, Loaded };
    struct Unit {
        UnitState state = UnitState::Idle;
        double since = 0.0;  // when the state began, unscaled seconds
    };
    struct Showing {
        std::string adUnitId;
        double started = 0.0;
        bool rewarded = false;
    };

    void Advance(double now);
    void FinishShow();

    HouseAdsSettings settings_;
    Random random_;
    double now_ = 0.0;
    bool initializing_ = false;
    bool initialized_ = false;
    double initializeAt_ = 0.0;
    std::string initUnit_;
    bool locationEnabled_ = false;
    std::set<std::string> plugins_;
    std::map<std::string, Unit> units_;
    std::optional<Showing> showing_;
    AdOverlay* overlay_ = nullptr;
    std::function<void(const std::string&)> openUrl_;
};

}  // namespace Zarno
