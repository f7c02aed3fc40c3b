/*
 * Answers a ball touching a pickup by starting the HUD icon's flight and leaving a timed particle
 * effect, both from the pickup's position. Contacts with other objects, or with a ball that is
 * reviving, end before either.
 */
#include "level/PickUpSparkle.h"

#include "level/PickUpFlight.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "play/ZarnoPlayer.h"

namespace Fendrik {

void PickUpSparkle::OnTriggerEnter(const Zarno::TriggerContact& contact) {
    const Zarno::GameObject* other = contact.other.Get();
    if (other == nullptr || !other->CompareTag("Ball")) return;
    const ZarnoPlayer* player = other->GetComponent<ZarnoPlayer>();
    if (player == nullptr || player->isReviving()) return;
    if (flight >= 0) {
        if (auto* hud = engine().FindFirst<PickUpFlight>()) hud->Launch(object().position(), flight);
    }
    // Checked after the flight, so a pickup without an effect still sends its icon to the counter.
    if (effect.IsEmpty()) return;
    Zarno::GameObject* burst = engine().Instantiate(effect);
    if (burst == nullptr) return;
    burst->SetPosition(object().position());
    engine().Destroy(burst, lifetime);
}

void PickUpSparkle::Register(Zarno::ComponentFactory& factory) {
    factory.Register<PickUpSparkle>("PickUpSparkle")
        .Field("effect", &PickUpSparkle::effect)
        .Field("lifetime", &PickUpSparkle::lifetime)
        .Field("flight", &PickUpSparkle::flight);
}

}  // namespace Fendrik
