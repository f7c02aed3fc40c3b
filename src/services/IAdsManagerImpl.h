#pragma once

#include <functional>
#include <string>

namespace Fendrik {

// One ad implementation behind the facade. Listeners are parameterless; each setter replaces the
// listener of its kind. The loaded listener stays installed until it is replaced. The per-video
// listeners (rewarded, failed to load, ended) belong to the video shown next: once that video is over
// (closed, with or without its reward, or failed to play) they are dropped, so nothing that happens to
// a later video (such as the next one failing to load) reaches the caller that showed it.
class IAdsManagerImpl {
public:
    using Callback = std::function<void()>;
    virtual ~IAdsManagerImpl() = default;
    virtual void Init() = 0;
    virtual void RequestRewarded() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd(const std::string& location) = 0;
    virtual void setVideoRewardedListener(Callback call) = 0;
    virtual void setVideoRewardLoadedListener(Callback call) = 0;
    virtual void setVideoRewardFailedToLoadListener(Callback call) = 0;
    // The shown video is over: closed (with or without its reward) or failed to play. Runs after any
    // reward callback of that video, and after its per-video listeners have been dropped.
    virtual void setVideoEndedListener(Callback call) = 0;
};

}  // namespace Fendrik
