/*
 * Filters contacts by the "Ball" tag and plays the sound through an AudioSource looked up at each
 * strike, so a source added later is picked up.
 */
#include "enemies/ZarnoObstacle.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Log.h"

namespace Fendrik {

void ZarnoObstacle::OnContactBegin(const Zarno::Contact& contact) {
    const Zarno::GameObject* other = contact.other.Get();
    if (other == nullptr || !other->CompareTag("Ball")) return;
    auto* source = object().GetComponent<Zarno::AudioSource>();
    if (source == nullptr) {
        // Warns once per obstacle; otherwise each strike of the ball would repeat the message.
        if (!missingSourceLogged_) {
            Zarno::Log::Warning("ZarnoObstacle on '", object().Path(),
                                "' has no AudioSource; it strikes silently");
            missingSourceLogged_ = true;
        }
        return;
    }
    source->PlayOneShot(sound);
}

void ZarnoObstacle::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoObstacle>("ZarnoObstacle").Field("sound", &ZarnoObstacle::sound);
}

}  // namespace Fendrik
