#pragma once

#include "enemies/ZarnoEnemy.h"

namespace Fendrik {

// The monster that owns a touched scene object: the first ZarnoEnemy on the object itself or on its
// chain of parents; null when the top is passed without one (the ball, projectiles, scenery).
ZarnoEnemy* FindOwningEnemy(Zarno::GameObject* touched);

}  // namespace Fendrik
