#pragma once

#include "services/IAdsManagerImpl.h"

namespace Fendrik {

// No ads: every operation does nothing and no video is ever ready.
class AdsManagerImpl_Dummy : public IAdsManagerImpl {
public:
    void Init() override {}
    void RequestRewarded() override {}
    bool IsRewardedAdReady() override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void setVideoRewardedListener(Callback) override {}
    void setVideoRewardLoadedListener(Callback) override {}
    void setVideoRewardFailedToLoadListener(Callback) override {}
    void setVideoEndedListener(Callback) override {}
};

}  // namespace Fendrik
