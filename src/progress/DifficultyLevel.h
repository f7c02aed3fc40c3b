#pragma once

namespace Fendrik {

// Stored under "local_difficulty" as its integer value.
enum class DifficultyLevel : int { EASY = 0, MEDIUM = 1, HARD = 2 };

}  // namespace Fendrik
