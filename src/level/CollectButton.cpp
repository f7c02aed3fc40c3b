#include "level/CollectButton.h"

#include "platform/ui/Button.h"
#include "services/AdsManager.h"

namespace Fendrik {

void CollectButton::OnStart() {
    if (Zarno::GameObject* l = loading.Get()) l->SetActive(false);
}

void CollectButton::OnFrame() {
    AdsManager* ads = AdsManager::Instance(engine());
    const bool ready = ads != nullptr && ads->IsRewardedAdReady();
    if (Zarno::GameObject* l = loading.Get()) {
        if (l->activeSelf() == ready) l->SetActive(!ready);
    }
    if (auto* button = object().GetComponent<Zarno::Button>()) button->SetInteractable(ready);
}

}  // namespace Fendrik
