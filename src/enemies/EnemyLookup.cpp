/*
 * Walks up the scene tree from a touched object to its monster; a null argument skips the loop and
 * returns null.
 */
#include "enemies/EnemyLookup.h"

namespace Fendrik {

ZarnoEnemy* FindOwningEnemy(Zarno::GameObject* touched) {
    for (Zarno::GameObject* o = touched; o != nullptr; o = o->parent()) {
        if (auto* enemy = o->GetComponent<ZarnoEnemy>()) return enemy;
    }
    return nullptr;
}

}  // namespace Fendrik
