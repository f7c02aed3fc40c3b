/*
 * Runs the rating popup from the choice of stars to the store page. OnStart builds the store
 * address, a star click stores the score and reveals the confirm button, and confirming records
 * the game as rated and compares the score with the remote minimum. Closing through HidePopup
 * leaves the rated flag alone.
 */
#include "screens/RateUs.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppIdentity.h"
#include "platform/device/UrlOpener.h"
#include "progress/ZarnoDataManager.h"
#include "services/CloudStat.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

bool RateUs::ShouldOffer(int appStart, bool rated, int every) {
    // Also keeps a zero out of the remainder below.
    if (rated || every <= 0) return false;
    // With every 5, starts 4, 9 and 14 offer the popup. The sum is made in a wider type so that
    // the largest int can't overflow.
    return (static_cast<long long>(appStart) + 1) % every == 0;
}

void RateUs::OnStart() {
#if defined(__ANDROID__)
    const std::string& prefix = phoneStorePageAddress;
#else
    const std::string& prefix = storePageAddress;
#endif
    rateURL = prefix + std::string(Zarno::AppIdentity::Id());
}

void RateUs::OnStarClicked(int number) {
    // The flag is set and cleared within one call, so it only stops a click raised while this one
    // is still being handled.
    if (rateClicked) return;
    rateNum = number;
    rateClicked = true;
    if (Zarno::GameObject* button = rateButton.Get()) button->SetActive(true);
    for (std::size_t i = 0; i < stars.size() && i < 5; ++i) {
        Zarno::GameObject* star = stars[i].Get();
        Zarno::GameObject* lit = star != nullptr ? star->FindChild("on") : nullptr;
        // A score of 3 lights the stars at index 0 to 2 and turns off the rest, so a lower second
        // choice shows correctly.
        if (lit != nullptr) lit->SetActive(static_cast<int>(i) < number);
    }
    rateClicked = false;
}

void RateUs::OnRateusClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    // Recorded before the score is checked, so a low rating counts as rated too.
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) data->SetAppRated(true);
    if (rateNum >= CloudStat::GetValueInt(engine(), CloudStat::RCKEY_NS_RATE_APP_MIN_SCORE)) {
        if (auto* opener = engine().GetService<Zarno::UrlOpener>()) {
            opener->Open(rateURL);
        } else {
            Zarno::Log::Warning("RateUs: nothing can open ", rateURL, " in this run");
        }
        // Logged for each score that reaches the minimum, even when no opener was there to show
        // the page.
        if (CloudStat* cloud = CloudStat::Instance(engine()))
            cloud->LogSimpleEvent(CloudStat::EVENT_NS_RATE_OK);
    }
    object().SetActive(false);
}

void RateUs::HidePopup(Zarno::GameObject* popup) {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    // The cancel event is logged even when no popup object is passed in.
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogSimpleEvent(CloudStat::EVENT_NS_RATE_CANCEL);
    if (popup != nullptr) popup->SetActive(false);
}

void RateUs::Register(Zarno::ComponentFactory& factory) {
    factory.Register<RateUs>("RateUs")
        .Field("stars", &RateUs::stars)
        .Field("rateButton", &RateUs::rateButton)
        .Field("title", &RateUs::title)
        .Field("message", &RateUs::message)
        .Field("storePageAddress", &RateUs::storePageAddress)
        .Field("phoneStorePageAddress", &RateUs::phoneStorePageAddress)
        .Field("rateURL", &RateUs::rateURL)
        .RuntimeState()
        .Field("rateNum", &RateUs::rateNum)
        .RuntimeState()
        .Field("rateClicked", &RateUs::rateClicked)
        .RuntimeState()
        .Handler("OnStarClicked", &RateUs::OnStarClicked)
        .Handler("OnRateusClicked", &RateUs::OnRateusClicked)
        .Handler("HidePopup", &RateUs::HidePopup);
}

}  // namespace Fendrik
