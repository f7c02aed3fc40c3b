#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/RolloutPool.h"
#include "solver/SolutionScript.h"

namespace Zarno {

// How far a person's hand strays from a solution: each drag turned by up to ±angleDegrees and made up
// to ±strength longer or shorter, each wait of the play up to ±timingFrames longer or shorter (uniform).
struct PersonNoise {
    float angleDegrees = 3.0f;
    float strength = 0.10f;
    int timingFrames = 2;
};

struct DifficultyResult {
    int trials = 0;
    int wins = 0;
    int actions = 0;  // the gestures of the solution (drags, taps and rubs)
    int stars = 0;    // the stars the solution itself wins
    bool solutionWins = false;
    double WinShare() const { return trials > 0 ? static_cast<double>(wins) / trials : 0.0; }
};

// Replays a stored solution with a person's noise: how often it still wins tells how forgiving the
// level is. Trial i's noise comes from (seed, i) alone, so the share is the same on any machine and
// with any number of workers.
class DifficultyTrials {
public:
    // The solution's lines with trial `trial`'s noise: drags (their direction and length about their
    // start) and the frame counts of the waits after Play.
    static std::vector<std::string> Perturb(const std::vector<std::string>& lines, const PersonNoise& noise,
                                            std::uint64_t seed, int trial);
    // The gestures in a solution (drag and tap lines after Play).
    static int CountActions(const std::vector<std::string>& lines);

    static DifficultyResult Run(const SolutionScript& solution, int trials, RolloutPool& pool,
                                const PersonNoise& noise = {}, std::uint64_t seed = 1);
};

}  // namespace Zarno
