/*
 * Forwards rewarded-video calls to one implementation object, which Init picks from a remote
 * setting and keeps from then on. Until Init has run the pointer is null, and the checks in the
 * forwarders turn the calls into no-ops and the readiness answer into false. The setting is read
 * once, so its final value has to be known to the cloud client before Init runs.
 */
#include "services/AdsManager.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/AdsManagerImpl_Dummy.h"
#include "services/AdsManagerImpl_Network_Basic.h"
#include "services/CloudStat.h"

namespace Fendrik {

AdsManager* AdsManager::Instance(Zarno::Engine& engine) {
    return engine.FindCached<AdsManager>();
}

std::string AdsManager::getAdUnitId(Zarno::Engine& engine, const std::string& key,
                                    const std::string& defaultValue) {
    // The configuration client answers nothing (not even an empty text) for a key it does not know.
    const std::optional<std::string> text = CloudStat::FindValueStr(engine, key);
    return text ? *text : defaultValue;
}

void AdsManager::OnCreate() {
    object().SetName("AdsManager");
    engine().MarkPersistent(&object());
}

void AdsManager::Init() {
    // A second call keeps the first implementation, together with the listeners and the backoff it
    // holds.
    if (impl_) return;
    const std::string selector = CloudStat::GetValueStr(engine(), CloudStat::RCKEY_NS_AD_ADMANAGER_IMPL);
    Zarno::Log::Info("AdsManager.Init ", CloudStat::RCKEY_NS_AD_ADMANAGER_IMPL, "=", selector);
    // Only an exact match with the built-in default selects the network implementation; a
    // different text gives the dummy, and with it a run without videos.
    if (selector == CloudStat::RCVAL_NS_AD_ADMANAGER_IMPL) {
        impl_ = std::make_unique<AdsManagerImpl_Network_Basic>(engine());
    } else {
        impl_ = std::make_unique<AdsManagerImpl_Dummy>();
    }
    // impl_ is already set here, so a call that comes back through the facade during this Init
    // reaches the new implementation.
    impl_->Init();
}

// Before Init (a scene started on its own during development) every operation acts like the dummy's.
void AdsManager::RequestRewarded() {
    if (impl_) impl_->RequestRewarded();
}
bool AdsManager::IsRewardedAdReady() {
    return impl_ && impl_->IsRewardedAdReady();
}
void AdsManager::ShowRewardedAd(const std::string& location) {
    if (impl_) impl_->ShowRewardedAd(location);
}
void AdsManager::setVideoRewardedListener(Callback call) {
    if (impl_) impl_->setVideoRewardedListener(std::move(call));
}
void AdsManager::setVideoRewardLoadedListener(Callback call) {
    if (impl_) impl_->setVideoRewardLoadedListener(std::move(call));
}
void AdsManager::setVideoRewardFailedToLoadListener(Callback call) {
    if (impl_) impl_->setVideoRewardFailedToLoadListener(std::move(call));
}
void AdsManager::setVideoEndedListener(Callback call) {
    if (impl_) impl_->setVideoEndedListener(std::move(call));
}

void AdsManager::Register(Zarno::ComponentFactory& factory) {
    factory.Register<AdsManager>("AdsManager")
        .Handler("Init", &AdsManager::Init)
        .Handler("RequestRewarded", &AdsManager::RequestRewarded)
        .Handler("ShowRewardedAd", &AdsManager::ShowRewardedAd);
}

}  // namespace Fendrik
