/*
 * Runs rewarded videos as states timed by the frame clock. Initialize, RequestRewarded and
 * ShowRewarded record a state and its start, and Advance, run from FrameUpdate, compares the
 * elapsed time with the settings and raises the events that fall due. A request is accepted only
 * after initialisation has completed and LoadRewardedPlugins has named its unit. A unit goes from
 * Idle to Loading to Loaded, and back to Idle when it is shown, fails or expires. The one video
 * being played is held apart from the units, in showing_.
 */
#include "platform/ads/HouseAdsSdk.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Zarno {

HouseAdsSdk::HouseAdsSdk(HouseAdsSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed) {}

void HouseAdsSdk::Initialize(const AdSdkConfig& config) {
    // Later calls are ignored, so the first config's ad unit is the one reported.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    initUnit_ = config.adUnitId;
    // Counts from the last frame's time: with 0.5 s and now_ at 10, the first frame at 10.5 or
    // later completes it.
    initializeAt_ = now_ + settings_.initializeSeconds;
}

void HouseAdsSdk::LoadRewardedPlugins(const std::vector<std::string>& adUnitIds) {
    plugins_.insert(adUnitIds.begin(), adUnitIds.end());
}

void HouseAdsSdk::RequestRewarded(const RewardedRequest& request) {
    const std::string& unit = request.adUnitId;
    if (!plugins_.count(unit)) {
        Log::Error("house ads: rewarded request for ", unit, " before its plugin was loaded");
        if (events_.failed) events_.failed(unit, "rewarded plugin not loaded");
        return;
    }
    if (!initialized_) {
        if (events_.failed) events_.failed(unit, "SDK not initialised");
        return;
    }
    Unit& u = units_[unit];
    if (u.state != UnitState::Idle) return;  // already loading or loaded
    u = Unit{UnitState::Loading, now_};
}

bool HouseAdsSdk::HasRewarded(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.state == UnitState::Loaded && !showing_;
}

void HouseAdsSdk::ShowRewarded(const std::string& adUnitId, const std::string&) {
    if (!HasRewarded(adUnitId)) {
        Log::Warning("house ads: nothing loaded to show for ", adUnitId);
        return;
    }
    // The unit is Idle as soon as its video starts, so the next one can load during playback.
    units_[adUnitId] = Unit{UnitState::Idle, now_};
    showing_ = Showing{adUnitId, now_, false};
    if (overlay_ != nullptr) overlay_->Begin("Zarno", settings_.videoSeconds);
    if (events_.shown) events_.shown(adUnitId);
}

void HouseAdsSdk::Close() {
    if (!showing_) return;
    FinishShow();
}

void HouseAdsSdk::Click() {
    if (!showing_) return;
    // Copied because a clicked handler may close the video, which resets showing_.
    const std::string unit = showing_->adUnitId;
    if (events_.clicked) events_.clicked(unit);
    if (openUrl_) {
        openUrl_(settings_.clickUrl);
        if (events_.leavingApplication) events_.leavingApplication(unit);
    }
}

void HouseAdsSdk::FinishShow() {
    const std::string unit = showing_->adUnitId;
    // Emptied before the overlay and the handler are called, so a closed handler can already show
    // another video.
    showing_.reset();
    if (overlay_ != nullptr) overlay_->End();
    if (events_.closed) events_.closed(unit);
}

void HouseAdsSdk::FrameUpdate(Engine& engine, float) {
    Advance(engine.time().UnscaledTime());
}

void HouseAdsSdk::Advance(double now) {
    now_ = now;
    if (initializing_ && now_ >= initializeAt_) {
        initializing_ = false;
        initialized_ = true;
        if (events_.initialized) events_.initialized(initUnit_);
    }
    // Events may issue new requests; walk a snapshot of the unit names.
    std::vector<std::string> names;
    for (const auto& [name, unit] : units_) names.push_back(name);
    for (const std::string& name : names) {
        Unit& u = units_[name];
        if (u.state == UnitState::Loading && now_ - u.since >= settings_.loadSeconds) {
            // With a fillRate of 0.9, a draw of 0.95 gives no fill. The unit's new state is set
            // before either event, so a handler can show it or request again at once.
            if (random_.Value() <= settings_.fillRate) {
                u = Unit{UnitState::Loaded, now_};
                if (events_.loaded) events_.loaded(name);
            } else {
                u = Unit{UnitState::Idle, now_};
                if (events_.failed) events_.failed(name, "no fill");
            }
        } else if (u.state == UnitState::Loaded && now_ - u.since >= settings_.expirySeconds) {
            u = Unit{UnitState::Idle, now_};
            if (events_.expired) events_.expired(name);
        }
    }
    if (!showing_) return;
    const double played = now_ - showing_->started;
    const float remaining = static_cast<float>(std::max(0.0, settings_.videoSeconds - played));
    if (overlay_ != nullptr) overlay_->SetRemaining(remaining);
    if (!showing_->rewarded && remaining <= 0.0f) {
        // Keeps the reward to one per video, as remaining stays 0 in the frames that follow.
        showing_->rewarded = true;
        if (events_.receivedReward) events_.receivedReward(showing_->adUnitId, "reward", 1.0f);
    }
    // Tested again because the reward handler may have closed the video. With the default settings
    // and no overlay it closes 5.5 s after the start.
    if (showing_ && showing_->rewarded && overlay_ == nullptr &&
        played >= settings_.videoSeconds + settings_.autoCloseSeconds) {
        FinishShow();
    }
}

}  // namespace Zarno
