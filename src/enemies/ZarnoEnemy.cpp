#include "enemies/ZarnoEnemy.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

namespace Fendrik {

void ZarnoEnemy::OnStart() {
    agent = object().GetComponent<Zarno::NavMeshAgent>();
    animator = object().GetComponent<Zarno::Animator>();
    OnPlayerChanged();
}

void ZarnoEnemy::OnPlayerChanged() {
    Player = engine().FindFirst<ZarnoPlayer>();
}

void ZarnoEnemy::SetIdle() {
    RunAnimation(ANIMATION_IDLE, 0.0f, false);
    status = Status::STAY;
}

void ZarnoEnemy::Freeze() {
    isFreezed = true;
    Zarno::Animator* anim = animator.Get();
    originalAnimatorSpeed = anim != nullptr ? anim->speed : 0.0f;
    if (Zarno::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    if (anim != nullptr) anim->speed = 0.0f;
}

void ZarnoEnemy::UnFreeze() {
    if (Zarno::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
    if (Zarno::Animator* anim = animator.Get()) anim->speed = originalAnimatorSpeed;
    isFreezed = false;
}

int ZarnoEnemy::getCurrentAnimationId() const {
    const Zarno::Animator* anim = animator.Get();
    return anim != nullptr ? anim->GetInteger(anim->DrivingParameter()) : 0;
}

void ZarnoEnemy::RunAnimation(int animationId, float speed, bool isStopped) {
    if (Zarno::Animator* anim = animator.Get()) anim->SetParameter(animationId);
    if (Zarno::NavMeshAgent* a = agent.Get()) {
        a->speed = speed;
        a->isStopped = isStopped;
    }
}

void ZarnoEnemy::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoEnemy>("ZarnoEnemy")
        .Field("Player", &ZarnoEnemy::Player)
        .Field("agent", &ZarnoEnemy::agent)
        .Field("animator", &ZarnoEnemy::animator)
        .Field("attackForce", &ZarnoEnemy::attackForce)
        .Field("status", &ZarnoEnemy::status)
        .Field("isFreezed", &ZarnoEnemy::isFreezed)
        .RuntimeState()
        .Field("originalAnimatorSpeed", &ZarnoEnemy::originalAnimatorSpeed)
        .RuntimeState()
        .Handler("SetIdle", &ZarnoEnemy::SetIdle)
        .Handler("Freeze", &ZarnoEnemy::Freeze)
        .Handler("UnFreeze", &ZarnoEnemy::UnFreeze);
}

}  // namespace Fendrik
