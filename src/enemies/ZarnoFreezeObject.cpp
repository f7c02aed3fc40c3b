/*
 * Two paths end the block: enough release attempts through TabUnfreeze, or the cleanup routine
 * started in OnStart. Both go through Remove, and isDestoryed, set in OnDestroy, tells later calls
 * that the block is gone. OnContactBegin links the paths: it marks the ball as caught, which makes
 * the cleanup wait while the player is frozen, and starts the attempts from zero.
 */
#include "enemies/ZarnoFreezeObject.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"

namespace Fendrik {

namespace {
const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}
}  // namespace

void ZarnoFreezeObject::OnStart() {
    player = engine().FindFirst<ZarnoPlayer>();
    audioSource = object().GetComponent<Zarno::AudioSource>();
    StartRoutine(cleanupIfNeeded(cleanupDelay));
}

void ZarnoFreezeObject::OnContactBegin(const Zarno::Contact& contact) {
    const Zarno::GameObject* other = contact.other.Get();
    if (other == nullptr || !other->CompareTag("Ball")) return;
    isTouchingPlayer = true;
    // Each new contact with the ball starts the count again, so attempts made before it do not
    // count.
    unfreeze_count = 0;
    // The block stops where it struck the ball.
    if (auto* body = object().GetComponent<Zarno::RigidBody>()) body->SetKinematic(true);
}

void ZarnoFreezeObject::OnDestroy() {
    isDestoryed = true;
}

bool ZarnoFreezeObject::isPlayerFreeze() const {
    const ZarnoPlayer* p = player.Get();
    // A missing player counts as not frozen, so it cannot hold up the cleanup.
    return p != nullptr && p->status == ZarnoPlayer::Status::FREEZE;
}

bool ZarnoFreezeObject::TabUnfreeze() {
    if (isDestoryed) return true;
    unfreeze_count += 1;
    // With the default 50 attempts the block cracks at 10, 20, 30, 40 and 50. Each crack scales
    // the current size, so five at 0.9 leave about 0.59 of the original.
    if (unfreeze_count % 10 == 0) {
        if (Zarno::ParticleSystem* p = decomposeParticle.Get()) p->Play();
        object().SetLocalScale(object().localScale() * escapeScaleDown);
        if (Zarno::AudioSource* source = audioSource.Get()) source->PlayOneShot(unFreezeSound);
    }
    // At least, not exactly: a block kept after the escape goes on returning true for further
    // attempts. The player's status is not changed here; the caller learns of the release from the
    // result.
    if (unfreeze_count < UNFREEZE_REQUIRE_TAPS) return false;
    if (willDestroyAfterEscape) Remove();
    return true;
}

void ZarnoFreezeObject::Remove() {
    if (isDestoryed) return;
    // Switched off first, so the block is inactive from this call on, whenever the engine carries
    // out the destruction.
    object().SetActive(false);
    engine().Destroy(&object());
}

Zarno::Routine ZarnoFreezeObject::cleanupIfNeeded(float delay) {
    // After the delay the state is polled once a second, so a block that holds the ball goes up to
    // a second after the thaw. Both conditions are needed: a ball frozen by another block does not
    // keep this one.
    co_await Zarno::WaitSeconds{delay};
    Zarno::Log::Info("isPlayerFreeze()=", TrueFalse(isPlayerFreeze()),
                     ", isTouchingPlayer=", TrueFalse(isTouchingPlayer));
    while (isPlayerFreeze() && isTouchingPlayer) co_await Zarno::WaitSeconds{1.0f};
    Remove();
}

void ZarnoFreezeObject::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoFreezeObject>("ZarnoFreezeObject")
        .Field("UNFREEZE_REQUIRE_TAPS", &ZarnoFreezeObject::UNFREEZE_REQUIRE_TAPS)
        .Field("unfreeze_count", &ZarnoFreezeObject::unfreeze_count)
        .RuntimeState()
        .Field("decomposeParticle", &ZarnoFreezeObject::decomposeParticle)
        .Field("unFreezeSound", &ZarnoFreezeObject::unFreezeSound)
        .Field("audioSource", &ZarnoFreezeObject::audioSource)
        .Field("cleanupDelay", &ZarnoFreezeObject::cleanupDelay)
        .Field("escapeScaleDown", &ZarnoFreezeObject::escapeScaleDown)
        .Field("willDestroyAfterEscape", &ZarnoFreezeObject::willDestroyAfterEscape)
        .Field("isDestoryed", &ZarnoFreezeObject::isDestoryed)
        .RuntimeState()
        .Field("isTouchingPlayer", &ZarnoFreezeObject::isTouchingPlayer)
        .RuntimeState()
        .Field("player", &ZarnoFreezeObject::player);
}

}  // namespace Fendrik
