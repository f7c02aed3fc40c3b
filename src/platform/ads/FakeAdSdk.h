#pragma once

#include <set>
#include <string>

#include "platform/ads/AdMediationSdk.h"

namespace Zarno {

// A scriptable ad SDK for tests and the console: initialises at once; whether requests fill is set with
// SetReady; Reward, Close and Fail stand in for the user and the ad network. Every event is raised at
// once, on the caller's thread (the main thread).
class FakeAdSdk : public AdMediationSdk {
public:
    void Initialize(const AdSdkConfig& config) override;
    void EnableLocationSupport(bool enabled) override { locationEnabled = enabled; }
    void LoadRewardedPlugins(const std::vector<std::string>& adUnitIds) override;
    void RequestRewarded(const RewardedRequest& request) override;
    bool HasRewarded(const std::string& adUnitId) const override;
    void ShowRewarded(const std::string& adUnitId, const std::string& customData) override;

    // On: pending and later requests fill (a pending one raises loaded now). Off: nothing is loaded.
    void SetReady(bool ready);
    // The user earned the reward of the video being shown. False when none is shown.
    bool Reward();
    // The user closed the video being shown. False when none is shown.
    bool Close();
    // The pending request fails to load (or, while showing, the video fails to play).
    bool Fail();

    bool ready() const { return ready_; }
    bool showing() const { return !showingUnit_.empty(); }
    int requests = 0;
    int shows = 0;
    bool locationEnabled = false;
    AdSdkConfig config;

private:
    bool ready_ = false;
    std::set<std::string> plugins_;
    std::set<std::string> pending_;
    std::set<std::string> loaded_;
    std::string showingUnit_;
};

}  // namespace Zarno
