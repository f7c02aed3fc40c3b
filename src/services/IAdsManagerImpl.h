#pragma once

#include <functional>
#include <string>

namespace Fendrik {

// One ad implementation behind the facade. Listeners are parameterless; each setter replaces the
// listener of its kind.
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
};

}  // namespace Fendrik
