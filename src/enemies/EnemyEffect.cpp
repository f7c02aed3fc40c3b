/*
 * Funnels solid contacts and trigger entries into one path, which looks up the monster owning the
 * other object and, if there is one, applies the subclass's effect.
 */
#include "enemies/EnemyEffect.h"

#include "enemies/EnemyLookup.h"
#include "platform/physics/Collider.h"

namespace Fendrik {

void EnemyEffect::OnContactBegin(const Zarno::Contact& contact) {
    Hit(contact.other.Get());
}

void EnemyEffect::OnTriggerEnter(const Zarno::TriggerContact& contact) {
    const auto* own = dynamic_cast<const Zarno::Collider*>(contact.collider.Get());
    const auto* theirs = dynamic_cast<const Zarno::Collider*>(contact.otherCollider.Get());
    // If the other collider cannot be resolved, the entry still counts as a hit.
    if (own == nullptr || !own->isTrigger || (theirs != nullptr && theirs->isTrigger)) return;
    Hit(contact.other.Get());
}

ZarnoEnemy* EnemyEffect::getParentEnemy(Zarno::GameObject* other) {
    return FindOwningEnemy(other);
}

void EnemyEffect::Hit(Zarno::GameObject* other) {
    if (ZarnoEnemy* enemy = getParentEnemy(other)) Affect(*enemy);
}

}  // namespace Fendrik
