#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/Rollout.h"
#include "solver/RolloutPool.h"
#include "solver/SolverAction.h"

namespace Zarno {

struct LevelSolverSettings {
    RolloutSetup setup;  // the level and the game's seed (its data folder comes from the pool)
    SolverScreen screen;
    int stars = 3;              // stop as soon as a win with this many stars is found
    double budgetSeconds = 60;  // wall clock
    std::uint64_t searchSeed = 1;
    int beamWidth = 8;        // partial plans kept from one depth to the next
    int samplesPerBeam = 12;  // next actions tried from each
    int maxActions = 8;       // a plan longer than this starts over from the level's start
    RolloutLimits limits;
};

struct LevelSolverReport {
    bool won = false;
    std::vector<SolverAction> plan;  // the best win (or the best try when there is none)
    RolloutResult best;
    int fewestActions = 0;  // the fewest actions of any win found (0: none)
    int starsInLevel = 0;
    int rollouts = 0;
    double seconds = 0.0;           // wall clock spent
    double firstWinSeconds = -1.0;  // wall clock until the first win was found (-1: none)
    double simulatedSeconds = 0.0;  // play time simulated by every rollout together
};

// The automatic player's search: a beam search over the player's actions at decision points (the
// start of play, and wherever the previous action's wait ended: the ball at rest, or a chosen moment
// for a stop). Every candidate is played in a fresh game from the level's start, so that the plan
// found replays exactly; the candidates of a round are played side by side on the pool's workers.
// Each round extends the best partial plans by sampled actions (conditioned on the ball's state: a
// frozen ball is rubbed) and mutates the best wins found (nudged angles, strengths and waits, or a new
// ending); partial plans are ranked by how close the ball came to the goal along the navigation mesh
// with what it picked up, wins by stars, then fewer actions. Deterministic for a given search seed and
// number of rounds.
class LevelSolver {
public:
    explicit LevelSolver(LevelSolverSettings settings);

    // Searches until a win with the wanted stars is found (in a level without stars: with every coin)
    // or the budget is spent; `progress` hears one line per round.
    LevelSolverReport Run(RolloutPool& pool, const std::function<void(const std::string&)>& progress = {});

private:
    struct Node {
        std::vector<SolverAction> plan;
        RolloutResult result;
    };
    // A next action after a game that ended as `after` (its ball's state and the ways' directions).
    SolverAction SampleAction(const RolloutResult& after);
    SolverAction SampleAction(int ballStatus);
    std::vector<SolverAction> Mutate(const std::vector<SolverAction>& plan);
    std::vector<Node> Play(RolloutPool& pool, std::vector<std::vector<SolverAction>> plans,
                           LevelSolverReport& report);
    // The best `count` distinct partial plans by `score` (a member of RolloutResult).
    std::vector<Node> NextBeams(std::vector<Node> candidates, double (RolloutResult::*score)() const,
                                int count) const;
    std::vector<Node> NextBeams(std::vector<Node> candidates) const;

    LevelSolverSettings settings_;
    std::uint64_t rng_;
    double Uniform(double lo, double hi);
    double Gauss(double mean, double sd);
    int UniformInt(int lo, int hi);
};

}  // namespace Zarno
