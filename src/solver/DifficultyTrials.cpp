/*
 * Measures how well a solution script survives imprecise play. Run plays it once unchanged and
 * then in noisy copies made by Perturb, and counts the wins. The noise is computed from the seed,
 * the trial number and a draw counter instead of a shared generator, so a trial gets the same
 * script whatever order the pool runs them in.
 */
#include "solver/DifficultyTrials.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "solver/Rollout.h"

namespace Zarno {
namespace {

// splitmix64 over (seed, trial, draw): independent uniform numbers in [0, 1).
double Draw(std::uint64_t seed, int trial, int draw) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull +
                      static_cast<std::uint64_t>(trial) * 0xD1B54A32D192ED03ull +
                      static_cast<std::uint64_t>(draw) * 0x8CB92BA72F3D8DD7ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double's precision exactly. The largest result is 1 - 2^-53, so 1 is
    // not reached.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

bool StartsWith(const std::string& line, const char* word) {
    return line.rfind(word, 0) == 0;
}

}  // namespace

std::vector<std::string> DifficultyTrials::Perturb(const std::vector<std::string>& lines,
                                                   const PersonNoise& noise, std::uint64_t seed, int trial) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    // Lines before the first "click " are copied unchanged; noise starts with the play that
    // follows it.
    bool playing = false;
    int draw = 0;
    // Each call uses up one draw number, so adding, removing or reordering calls changes the noise
    // a given seed produces.
    auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * Draw(seed, trial, draw++); };
    for (const std::string& line : lines) {
        if (StartsWith(line, "click ")) playing = true;
        if (playing && StartsWith(line, "drag ")) {
            double x0, y0, x1, y1;
            int n;
            // A drag line that does not give all five numbers falls through and is copied as it
            // is.
            if (std::sscanf(line.c_str(), "drag %lf %lf %lf %lf %d", &x0, &y0, &x1, &y1, &n) == 5) {
                const double turn =
                    uniform(-noise.angleDegrees, noise.angleDegrees) * 3.141592653589793 / 180.0;
                // A strength of 0.1 scales the drag's length by 0.9 to 1.1.
                const double scale = 1.0 + uniform(-noise.strength, noise.strength);
                // The drag is turned about its start, which stays fixed while the end point moves.
                // A turn of 90 degrees takes the offset (0, 10) to (10, 0).
                const double dx = x1 - x0, dy = y1 - y0;
                // Screen y points up: a positive turn goes clockwise, to the right, like the angles.
                const double rx = (dx * std::cos(turn) + dy * std::sin(turn)) * scale;
                const double ry = (-dx * std::sin(turn) + dy * std::cos(turn)) * scale;
                char text[128];
                std::snprintf(text, sizeof text, "drag %.1f %.1f %.1f %.1f %d", x0, y0, x0 + rx, y0 + ry, n);
                out.emplace_back(text);
                continue;
            }
        }
        int frames = 0;
        if (playing && std::sscanf(line.c_str(), "frames %d", &frames) == 1 && StartsWith(line, "frames ")) {
            // The half frame added at both ends gives the outermost shifts the same share as the
            // others: for 2 frames, -2.5 to 2.5 rounds to -2 through 2 in equal parts. The clamp
            // below catches exactly -2.5, which lround takes to -3. The result is held to at least
            // 1 frame.
            const int shift =
                static_cast<int>(std::lround(uniform(-noise.timingFrames - 0.5, noise.timingFrames + 0.5)));
            out.push_back("frames " +
                          std::to_string(std::max(
                              1, frames + std::clamp(shift, -noise.timingFrames, noise.timingFrames))));
            continue;
        }
        out.push_back(line);
    }
    return out;
}

// Uses the same start of play as Perturb. Drags and taps count; clicks and waits do not.
int DifficultyTrials::CountActions(const std::vector<std::string>& lines) {
    bool playing = false;
    int n = 0;
    for (const std::string& line : lines) {
        if (StartsWith(line, "click ")) playing = true;
        if (playing && (StartsWith(line, "drag ") || StartsWith(line, "tap "))) ++n;
    }
    return n;
}

DifficultyResult DifficultyTrials::Run(const SolutionScript& solution, int trials, RolloutPool& pool,
                                       const PersonNoise& noise, std::uint64_t seed) {
    DifficultyResult result;
    result.trials = trials;
    result.actions = CountActions(solution.lines);
    // Trial 0 is the solution itself, without noise.
    std::vector<RolloutResult> played(static_cast<std::size_t>(trials) + 1);
    // played has its full size before the rollouts start, and each one writes to its own slot, so
    // they share no result. The totals below rely on ForEach having finished them.
    pool.ForEach(played.size(), [&](std::size_t i, const std::filesystem::path& dir) {
        // A copy, so that setting dataDir affects this rollout alone.
        RolloutSetup setup = solution.setup;
        setup.dataDir = dir;
        const std::vector<std::string> lines =
            i == 0 ? solution.lines : Perturb(solution.lines, noise, seed, static_cast<int>(i));
        played[i] = PlayLines(setup, lines);
    });
    result.solutionWins = played[0].won;
    result.stars = played[0].stars;
    // Starts at 1 to leave the unchanged solution out of the wins, which are counted out of
    // trials.
    for (std::size_t i = 1; i < played.size(); ++i) result.wins += played[i].won ? 1 : 0;
    return result;
}

}  // namespace Zarno
