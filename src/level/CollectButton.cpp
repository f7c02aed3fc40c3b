#include "level/CollectButton.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

#include <cmath>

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
    auto* button = object().GetComponent<Zarno::Button>();
    if (button != nullptr) button->SetInteractable(ready);
    // A finger holding the button leaves the scale to the press effect; the pulse resumes after it.
    if (button != nullptr && button->pressed()) return;
    // Unscaled: the dialogs that hold these buttons may show while the game is paused.
    pulseTime_ = ready ? pulseTime_ + engine().time().UnscaledDeltaTime() : 0.0f;
    const float wave =
        pulsePeriod > 0.0f ? 0.5f - 0.5f * std::cos(6.2831853f * pulseTime_ / pulsePeriod) : 0.0f;
    const float scale = 1.0f + pulse * wave;
    object().SetLocalScale(Zarno::Vec3(scale, scale, 1.0f));
}

void CollectButton::Register(Zarno::ComponentFactory& factory) {
    factory.Register<CollectButton>("CollectButton")
        .Field("loading", &CollectButton::loading)
        .Field("pulse", &CollectButton::pulse)
        .Field("pulsePeriod", &CollectButton::pulsePeriod);
}

}  // namespace Fendrik
