#pragma once

#include <optional>

#include "progress/DifficultyLevel.h"

namespace Zarno {
class Engine;
}

namespace Fendrik {

// The difficulty factor f of a monster: the chosen difficulty (none when the level runs without the
// persistent state, in which case f is 1 and the remote value is not used) scaled by the remote
// global difficulty, a percentage. EASY gives 0.8 × g, MEDIUM g, HARD 1.2 × g, with g = percent / 100.
float EnemyDifficultyFactor(std::optional<DifficultyLevel> chosen, int remotePercent);

// Whether a monster with factor `factor` stays after rolling `roll` (1 to 99): it goes when
// factor × 100 < roll.
bool EnemyStaysAfterRoll(float factor, int roll);

// The run's global difficulty percentage: the remote setting, or its built-in default 100 when the run
// has no remote configuration holding it.
int RemoteDifficultyPercent(Zarno::Engine& engine);

}  // namespace Fendrik
