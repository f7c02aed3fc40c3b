#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zarno {

enum class AdLogLevel { Verbose, Debug, Info, Error };

// What the SDK is initialised with.
struct AdSdkConfig {
    std::string adUnitId;  // the initialisation ad unit
    bool legitimateInterestConsent = false;
    AdLogLevel logLevel = AdLogLevel::Debug;
    std::vector<std::string> mediatedNetworks;
};

// One rewarded-video request. A latitude or longitude of kNoLocation means no location.
struct RewardedRequest {
    static constexpr double kNoLocation = 99999.0;
    std::string adUnitId;
    std::string mediationSettings;
    std::string keywords;
    std::string userDataKeywords;
    double latitude = kNoLocation;
    double longitude = kNoLocation;
    std::string customerId;
};

// The SDK's events, each with the ad unit id. Raised on the main thread (between frames).
struct AdSdkEvents {
    std::function<void(const std::string&)> initialized;
    std::function<void(const std::string&)> loaded;
    std::function<void(const std::string&, const std::string& error)> failed;
    std::function<void(const std::string&)> expired;
    std::function<void(const std::string&)> shown;
    std::function<void(const std::string&)> clicked;
    std::function<void(const std::string&, const std::string& error)> failedToPlay;
    std::function<void(const std::string&, const std::string& label, float amount)> receivedReward;
    std::function<void(const std::string&)> closed;
    std::function<void(const std::string&)> leavingApplication;
};

// An ad-mediation SDK that loads and shows rewarded videos. Initialisation and loads complete later
// and report through the events; nothing here blocks.
class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;
    virtual void Initialize(const AdSdkConfig& config) = 0;
    virtual void EnableLocationSupport(bool enabled) = 0;
    // Must precede any rewarded request for these units.
    virtual void LoadRewardedPlugins(const std::vector<std::string>& adUnitIds) = 0;
    virtual void RequestRewarded(const RewardedRequest& request) = 0;
    virtual bool HasRewarded(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& customData) = 0;

    // Handlers subscribe by setting these.
    AdSdkEvents& events() { return events_; }

protected:
    AdSdkEvents events_;
};

}  // namespace Zarno
