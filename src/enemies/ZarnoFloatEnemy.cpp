/*
 * A hit is split in two: the monster's own onFloat lifts it, while a routine here keeps a copy of
 * the effect object on it. The routine holds monster and copy through references it resolves again
 * each frame, because either may vanish between frames. Every copy is listed in shown_ from its
 * creation until its routine ends, so that OnDestroy can schedule the removal of those whose
 * routines are cut short.
 */
#include "enemies/ZarnoFloatEnemy.h"

#include <algorithm>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Fendrik {

using Zarno::Vec3;

void ZarnoFloatEnemy::Affect(ZarnoEnemy& enemy) {
    // onFloat ignores a floating monster by itself, but FloatEnemy does not look at the flag:
    // without this test a repeated hit would add a second copy.
    if (enemy.isFloating) return;
    enemy.onFloat(floatTimeout, floatHeight, floatSpeed);
    FloatEnemy(enemy);
}

void ZarnoFloatEnemy::FloatEnemy(ZarnoEnemy& enemy) {
    if (floatObject.IsEmpty()) {
        if (!noTemplateLogged_) {
            noTemplateLogged_ = true;
            Zarno::Log::Warning("ZarnoFloatEnemy on '", object().Path(),
                                "': no floatObject; monsters float without the effect object");
        }
        return;
    }
    StartRoutine(StartFloatEnemy(Zarno::ComponentRef<ZarnoEnemy>(&enemy)));
}

Zarno::Routine ZarnoFloatEnemy::StartFloatEnemy(Zarno::ComponentRef<ZarnoEnemy> enemy) {
    const ZarnoEnemy* target = enemy.Get();
    if (target == nullptr) co_return;
    // Kept for the case where the monster dies: the copy's height limit is measured from here, not
    // from where the monster was at its death. Hit at height 2 with the default 0.5, a copy
    // orphaned at 2.3 rises to about 2.5.
    const Vec3 originalPosition = target->object().position();
    Zarno::GameObject* made = engine().Instantiate(floatObject);
    if (made == nullptr) co_return;  // logged by the engine
    made->SetPosition(originalPosition);
    const Zarno::ObjectHandle tmpFloatObject = made->handle();
    const double startTime = engine().time().GameTime();
    // Game time at which the copy is due to go: a hit at 12 s with the default 5 s gives 17 s.
    // OnDestroy relies on this entry.
    shown_.push_back({tmpFloatObject, startTime + static_cast<double>(floatTimeout)});
    while (true) {
        Zarno::GameObject* copy = tmpFloatObject.Get();
        if (engine().time().GameTime() >= startTime + static_cast<double>(floatTimeout)) {
            engine().Destroy(copy);
            // Dropped from the list before the routine ends, so that OnDestroy does not handle
            // this copy again.
            Forget(tmpFloatObject);
            co_return;
        }
        if (copy != nullptr) {
            if (const ZarnoEnemy* live = enemy.Get()) {
                copy->SetPosition(live->object().position());
            } else if (Vec3 at = copy->position(); at.y < originalPosition.y + floatHeight) {
                // The monster died meanwhile: the effect goes on rising by itself.
                at.y += floatSpeed * engine().time().DeltaTime();
                copy->SetPosition(at);
            }
        }
        co_await Zarno::NextFrame{};
    }
}

void ZarnoFloatEnemy::Forget(const Zarno::ObjectHandle& copy) {
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.copy == copy; }),
                 shown_.end());
}

void ZarnoFloatEnemy::OnDestroy() {
    // This object can go before its effects end (a projectile's cleanup): its routines end with it,
    // so the copies they would have removed are handed to the engine's own delayed destruction.
    const double now = engine().time().GameTime();
    // The engine's delay counts from now, so the time left is passed: due at 17 s and destroyed at
    // 15 s gives 2 s. The clamp turns an overdue copy's negative remainder into 0.
    for (const Shown& s : shown_) {
        if (Zarno::GameObject* copy = s.copy.Get())
            engine().Destroy(copy, static_cast<float>(std::max(0.0, s.until - now)));
    }
    shown_.clear();
}

void ZarnoFloatEnemy::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoFloatEnemy>("ZarnoFloatEnemy")
        .Field("floatHeight", &ZarnoFloatEnemy::floatHeight)
        .Field("floatTimeout", &ZarnoFloatEnemy::floatTimeout)
        .Field("floatSpeed", &ZarnoFloatEnemy::floatSpeed)
        .Field("floatObject", &ZarnoFloatEnemy::floatObject);
}

}  // namespace Fendrik
