/*
 * Moves ad units between sets instead of loading anything. A request puts its unit in loaded_
 * while ready_ is on, otherwise in pending_ until SetReady(true) or Fail takes it out.
 * ShowRewarded moves a loaded unit to showingUnit_, and Close empties that again. Loading, showing
 * and closing change the state before raising their event, so a handler that calls back sees the
 * new state.
 */
#include "platform/ads/FakeAdSdk.h"

namespace Zarno {

void FakeAdSdk::Initialize(const AdSdkConfig& c) {
    config = c;
    if (events_.initialized) events_.initialized(c.adUnitId);
}

void FakeAdSdk::LoadRewardedPlugins(const std::vector<std::string>& adUnitIds) {
    plugins_.insert(adUnitIds.begin(), adUnitIds.end());
}

void FakeAdSdk::RequestRewarded(const RewardedRequest& request) {
    // Counts refused and repeated requests too.
    ++requests;
    if (!plugins_.count(request.adUnitId)) {
        if (events_.failed) events_.failed(request.adUnitId, "rewarded plugin not loaded");
        return;
    }
    if (loaded_.count(request.adUnitId)) return;
    if (ready_) {
        loaded_.insert(request.adUnitId);
        if (events_.loaded) events_.loaded(request.adUnitId);
    } else {
        pending_.insert(request.adUnitId);
    }
}

bool FakeAdSdk::HasRewarded(const std::string& adUnitId) const {
    // Turning ready off hides loaded units without erasing them, so turning it on offers them
    // again.
    return ready_ && loaded_.count(adUnitId) && showingUnit_.empty();
}

void FakeAdSdk::ShowRewarded(const std::string& adUnitId, const std::string&) {
    if (!HasRewarded(adUnitId)) return;
    ++shows;
    loaded_.erase(adUnitId);
    showingUnit_ = adUnitId;
    if (events_.shown) events_.shown(adUnitId);
}

void FakeAdSdk::SetReady(bool ready) {
    ready_ = ready;
    if (!ready) return;
    // Walks a local set because a loaded handler may call back and change pending_.
    const std::set<std::string> waiting = std::move(pending_);
    pending_.clear();
    for (const std::string& unit : waiting) {
        loaded_.insert(unit);
        if (events_.loaded) events_.loaded(unit);
    }
}

bool FakeAdSdk::Reward() {
    if (showingUnit_.empty()) return false;
    if (events_.receivedReward) events_.receivedReward(showingUnit_, "reward", 1.0f);
    return true;
}

bool FakeAdSdk::Close() {
    if (showingUnit_.empty()) return false;
    const std::string unit = std::move(showingUnit_);
    showingUnit_.clear();
    if (events_.closed) events_.closed(unit);
    return true;
}

bool FakeAdSdk::Fail() {
    if (!showingUnit_.empty()) {
        if (events_.failedToPlay) events_.failedToPlay(showingUnit_, "failed to play");
        return true;
    }
    if (pending_.empty()) return false;
    // One request fails per call: the first by name, not the oldest.
    const std::string unit = *pending_.begin();
    pending_.erase(pending_.begin());
    if (events_.failed) events_.failed(unit, "no fill");
    return true;
}

}  // namespace Zarno
