/*
 * Turns a trigger entry into an upward push on the ball's own rigid body, after sorting out
 * monsters' legs by tag.
 */
#include "enemies/ZarnoBouncyBall.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"

namespace Fendrik {

void ZarnoBouncyBall::OnTriggerEnter(const Zarno::TriggerContact& contact) {
    // An entry whose other object no longer resolves still causes a hop; just a leg that can be
    // read as one is left out.
    const Zarno::GameObject* other = contact.other.Get();
    // Monsters' legs pass through without a hop.
    if (other != nullptr && (other->CompareTag("LeftLeg") || other->CompareTag("RightLeg"))) return;
    auto* body = object().GetComponent<Zarno::RigidBody>();
    if (body == nullptr) {
        // The flag keeps a ball without a body from logging at every entry.
        if (!missingBodyLogged_) {
            Zarno::Log::Warning("ZarnoBouncyBall on '", object().Path(), "' has no RigidBody; it cannot hop");
            missingBodyLogged_ = true;
        }
        return;
    }
    // An impulse changes speed by itself divided by mass: 0.1 N·s on a 0.05 kg ball adds 2 m/s
    // upward.
    body->AddForce(Zarno::Axis::Up * repluseForce, Zarno::ForceMode::Impulse);
}

void ZarnoBouncyBall::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoBouncyBall>("ZarnoBouncyBall")
        .Field("repluseForce", &ZarnoBouncyBall::repluseForce);
}

}  // namespace Fendrik
