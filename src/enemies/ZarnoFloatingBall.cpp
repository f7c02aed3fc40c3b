/*
 * Trigger callbacks can come several times in one physics step, once per collider inside, so the
 * step number of the last push is remembered and further calls in that step are dropped.
 */
#include "enemies/ZarnoFloatingBall.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"

namespace Fendrik {

void ZarnoFloatingBall::OnTriggerStay(const Zarno::TriggerContact&) {
    const std::uint64_t step = engine().time().PhysicsSteps();
    // pushedStep_ starts at 0, which is also a possible step number; pushed_ keeps a first contact
    // in step 0 from being taken for a repeat.
    if (pushed_ && pushedStep_ == step) return;
    auto* body = object().GetComponent<Zarno::RigidBody>();
    if (body == nullptr) {
        if (!missingBodyLogged_) {
            Zarno::Log::Warning("ZarnoFloatingBall on '", object().Path(),
                                "' has no RigidBody; it cannot float");
            missingBodyLogged_ = true;
        }
        return;
    }
    pushed_ = true;
    pushedStep_ = step;
    body->AddForce(Zarno::Axis::Up * repluseForce, Zarno::ForceMode::Impulse);
}

void ZarnoFloatingBall::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoFloatingBall>("ZarnoFloatingBall")
        .Field("repluseForce", &ZarnoFloatingBall::repluseForce);
}

}  // namespace Fendrik
