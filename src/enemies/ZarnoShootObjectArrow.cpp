#include "enemies/ZarnoShootObjectArrow.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"

namespace Fendrik {

namespace {
// How long a stuck arrow stays where it hit, seconds of game time.
constexpr float kStuckSeconds = 0.5f;
}  // namespace

void ZarnoShootObjectArrow::OnContactBegin(const Zarno::Contact&) {
    if (!isKinecticOnCollide || stuck_) return;
    auto* body = object().GetComponent<Zarno::RigidBody>();
    if (body == nullptr) return;
    stuck_ = true;
    // Safe inside a contact handler: the body stays in the world, only its motion stops; the
    // destruction waits for the end of the frame.
    body->SetKinematic(true);
    engine().Destroy(&object(), kStuckSeconds);
}

void ZarnoShootObjectArrow::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoShootObjectArrow, ZarnoShootObject>("ZarnoShootObjectArrow")
        .Field("isKinecticOnCollide", &ZarnoShootObjectArrow::isKinecticOnCollide);
}

}  // namespace Fendrik
