#include "enemies/ZarnoDeathPuff.h"

#include "enemies/EnemyLookup.h"
#include "enemies/ZarnoEnemy.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

namespace Fendrik {

void ZarnoDeathPuff::OnStart() {
    owner_ = Zarno::ObjectHandle(object().parent());
    if (!enemy && object().parent() != nullptr) enemy = FindOwningEnemy(object().parent());
}

void ZarnoDeathPuff::OnFrame() {
    if (burst_) return;
    Zarno::GameObject* owner = owner_.Get();
    if (!detached_) {
        const ZarnoEnemy* e = enemy.Get();
        if (owner == nullptr || e == nullptr || e->status != ZarnoEnemy::Status::DIE) return;
        detached_ = true;
        offset_ = object().position() - owner->position();
        object().SetParent(nullptr, true);
        StartRoutine(ShowDying());
    }
    if (owner == nullptr || owner->IsDestroying()) {
        Burst();
        return;
    }
    // A follower may still be walking up to its monster.
    object().SetPosition(owner->position() + offset_);
}

Zarno::Routine ZarnoDeathPuff::ShowDying() {
    // Routines resume after every frame step, so this write comes after the monster's own request of
    // the frame and is what the animation sees. The die state plays to its end once entered.
    for (;;) {
        const ZarnoEnemy* e = enemy.Get();
        Zarno::GameObject* owner = owner_.Get();
        if (e == nullptr || owner == nullptr || e->status != ZarnoEnemy::Status::DIE) co_return;
        if (auto* animator = owner->GetComponent<Zarno::Animator>())
            animator->SetParameter(ZarnoEnemy::ANIMATION_DIE);
        co_await Zarno::NextFrame();
    }
}

void ZarnoDeathPuff::Burst() {
    burst_ = true;
    float fade = 0.0f;
    if (auto* particles = object().GetComponent<Zarno::ParticleSystem>()) {
        particles->Emit(burst);
        fade = particles->lifetime;
    }
    if (auto* source = object().GetComponent<Zarno::AudioSource>(); source != nullptr && !sound.IsEmpty())
        source->PlayOneShot(sound);
    engine().Destroy(&object(), fade + 0.1f);
}

void ZarnoDeathPuff::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoDeathPuff>("ZarnoDeathPuff")
        .Field("enemy", &ZarnoDeathPuff::enemy)
        .Field("burst", &ZarnoDeathPuff::burst)
        .Field("sound", &ZarnoDeathPuff::sound);
}

}  // namespace Fendrik
