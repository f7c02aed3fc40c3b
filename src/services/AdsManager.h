#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "services/IAdsManagerImpl.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The one facade through which the game offers rewarded videos. The implementation is chosen once, by
// Init() at the end of the splash screen, from the remote setting "ns_ad_admanager_impl". Before Init
// the facade behaves like the dummy.
class AdsManager : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    using Callback = IAdsManagerImpl::Callback;

    static AdsManager* Instance(Zarno::Engine& engine);
    // The remote setting's text, or `defaultValue` only when there is no text at all.
    static std::string getAdUnitId(Zarno::Engine& engine, const std::string& key,
                                   const std::string& defaultValue);

    void OnCreate() override;
    void Init();

    void RequestRewarded();
    bool IsRewardedAdReady();
    void ShowRewardedAd(const std::string& location);
    void setVideoRewardedListener(Callback call);
    void setVideoRewardLoadedListener(Callback call);
    void setVideoRewardFailedToLoadListener(Callback call);
    void setVideoEndedListener(Callback call);

    IAdsManagerImpl* adManagerImpl() const { return impl_.get(); }

private:
    std::unique_ptr<IAdsManagerImpl> impl_;
};

}  // namespace Fendrik
