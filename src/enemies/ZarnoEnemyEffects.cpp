// The monster's side of the effects: freeze (also the level's freeze of every monster around a
// revive), scale and float. Each timed effect is a routine of the monster, so it ends with it.
#include <sstream>

#include "enemies/ZarnoEnemy.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Fendrik {

using Zarno::Vec3;

namespace {

// Frames of the scale transitions, each way.
constexpr int kScaleSteps = 10;

// Exact at both ends: t = 1 gives `to` itself, not from + (to − from).
Vec3 Blend(const Vec3& from, const Vec3& to, float t) {
    return from * (1.0f - t) + to * t;
}

std::string Describe(const Vec3& v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
}

}  // namespace

void ZarnoEnemy::SwitchAgent() {
    if (Zarno::NavMeshAgent* a = agent.Get()) a->SetEnabled(!isFreezed && !isFloating);
}

void ZarnoEnemy::Freeze() {
    Zarno::Animator* anim = animator.Get();
    // A monster frozen twice (a freeze effect, then the revive's freeze of all monsters) keeps the
    // speed it had before the first: the held 0 would otherwise be restored and stop it for good.
    if (!isFreezed) originalAnimatorSpeed = anim != nullptr ? anim->speed : 0.0f;
    isFreezed = true;
    SwitchAgent();
    if (anim != nullptr) anim->speed = 0.0f;
}

void ZarnoEnemy::UnFreeze() {
    const bool wasFrozen = isFreezed;
    isFreezed = false;
    SwitchAgent();
    // A monster that was not frozen has no speed saved to restore.
    if (Zarno::Animator* anim = animator.Get(); anim != nullptr && wasFrozen)
        anim->speed = originalAnimatorSpeed;
}

void ZarnoEnemy::OnFreezed(float timeout) {
    if (!isFreezed) StartRoutine(RunFreeze(timeout));
}

void ZarnoEnemy::OnScaled(float timeout, float scale) {
    if (!isScaled) StartRoutine(RunScale(timeout, scale));
}

void ZarnoEnemy::onFloat(float timeout, float floatHeight, float floatSpeed) {
    if (!isFloating) StartRoutine(RunFloat(timeout, floatHeight, floatSpeed));
}

Zarno::Routine ZarnoEnemy::RunFreeze(float timeout) {
    Freeze();
    co_await Zarno::WaitSeconds{timeout};
    UnFreeze();
}

Zarno::Routine ZarnoEnemy::RunScale(float timeout, float scale) {
    isScaled = true;
    const Vec3 originalScale = object().localScale();
    const Vec3 newScale = originalScale * scale;
    const int steps = kScaleSteps;
    for (int i = 1; i <= steps; ++i) {
        object().SetLocalScale(Blend(originalScale, newScale, static_cast<float>(i) / steps));
        Zarno::Log::Info("localScale = ", Describe(object().localScale()));
        co_await Zarno::NextFrame{};
    }
    co_await Zarno::WaitSeconds{timeout};
    for (int i = 1; i <= steps; ++i) {
        object().SetLocalScale(Blend(newScale, originalScale, static_cast<float>(i) / steps));
        Zarno::Log::Info("localScale = ", Describe(object().localScale()));
        co_await Zarno::NextFrame{};
    }
    isScaled = false;
}

Zarno::Routine ZarnoEnemy::RunFloat(float timeout, float floatHeight, float floatSpeed) {
    isFloating = true;
    SwitchAgent();  // off: the motion step leaves the monster where this routine puts it
    const Vec3 originalPosition = object().position();
    const double startTime = engine().time().GameTime();
    while (engine().time().GameTime() < startTime + static_cast<double>(timeout)) {
        Vec3 at = object().position();
        if (at.y < originalPosition.y + floatHeight) {
            at.y += floatSpeed * engine().time().DeltaTime();
            object().SetPosition(at);
        }
        co_await Zarno::NextFrame{};
    }
    isFloating = false;
    SwitchAgent();  // back on where it hangs: the agent puts it back on the mesh
}

}  // namespace Fendrik
