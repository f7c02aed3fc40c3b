/*
 * Grows plans of gestures round by round until one wins the level well enough or the time is
 * spent. In each round Run builds plans on the calling thread from kept partial plans, altered
 * wins and fresh starts, Play runs them on the pool, and NextBeams picks the partial plans to
 * extend next. The random choices share the one state rng_, which the workers do not touch, so the
 * order of draws is part of the result: adding, removing or moving a draw shifts the ones that
 * follow it for the same seed.
 */
#include "solver/LevelSolver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include <glm/geometric.hpp>

namespace Zarno {
namespace {

constexpr int kFrozen = 3;  // ZarnoPlayer::Status::FREEZE
// Two partial plans whose balls end closer than this (metres) are one state: the beam keeps the better.
constexpr float kSameState = 0.35f;

}  // namespace

// rng_ is computed from the member settings_, so settings_ has to stay declared before rng_ in the
// class.
LevelSolver::LevelSolver(LevelSolverSettings settings)
    : settings_(std::move(settings)), rng_(settings_.searchSeed * 0x9E3779B97F4A7C15ull + 1) {}

double LevelSolver::Uniform(double lo, double hi) {
    // splitmix64: the same numbers on every machine and library.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift leaves 53 bits, as many as a double holds exactly, so the factor is at least 0 and
    // below 1. With only the top bit of z set it is 2^52 * 2^-53 = 0.5, and Uniform(27, 99) gives
    // 63.
    return lo + (hi - lo) * static_cast<double>(z >> 11) * 0x1.0p-53;
}

// Box-Muller: two uniform draws make one normal value, so each call moves rng_ on by two steps.
// The floor on u keeps the logarithm finite and limits a value to about 7.4 sd from the mean.
double LevelSolver::Gauss(double mean, double sd) {
    const double u = std::max(Uniform(0.0, 1.0), 1e-12), v = Uniform(0.0, 1.0);
    return mean + sd * std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

// Both ends can come up: for (1, 5) a draw of 0.99 gives 1 + int(4.95) = 5. The cast truncates the
// offset from lo, which is not negative, so ranges such as (-8, 8) are not skewed toward zero.
// Needs lo <= hi.
int LevelSolver::UniformInt(int lo, int hi) {
    return std::min(hi, lo + static_cast<int>(Uniform(0.0, 1.0) * (hi - lo + 1)));
}

SolverAction LevelSolver::SampleAction(int ballStatus) {
    SolverAction a;
    a.wait = Uniform(0, 1) < 0.6 ? SolverAction::kUntilRest : UniformInt(4, 150);
    // The rub replaces the wait drawn above with a wait until rest; that draw has been spent all
    // the same.
    if (ballStatus == kFrozen) {
        a.kind = SolverAction::Kind::Rub;
        a.steps = UniformInt(10, 60);
        a.wait = SolverAction::kUntilRest;
        return a;
    }
    // One draw decides the kind of gesture: 12% taps, 48% flicks (0.12 to 0.6) and 40% pushes. It
    // is used again below, where it is already known to be at least 0.12.
    const double pick = Uniform(0, 1);
    if (pick < 0.12) {
        a.kind = SolverAction::Kind::Tap;
        return a;
    }
    a.kind = SolverAction::Kind::Drag;
    // Mostly toward the goal; now and then anywhere.
    a.angle = static_cast<float>(Uniform(0, 1) < 0.85 ? std::clamp(Gauss(0.0, 35.0), -180.0, 180.0)
                                                      : Uniform(-180.0, 180.0));
    if (pick < 0.6) {  // a flick: few long steps, the last one kicks
        a.step = static_cast<float>(Uniform(27.0, 99.0));
        a.steps = UniformInt(1, 5);
    } else {  // a push: many short steps
        a.step = static_cast<float>(Uniform(4.0, 24.0));
        a.steps = UniformInt(4, 40);
    }
    return a;
}

// Draws a complete action first and then replaces only the angle of some drags, so step, length
// and wait keep the distribution of the other overload. Taps and rubs go back unchanged.
SolverAction LevelSolver::SampleAction(const RolloutResult& after) {
    SolverAction a = SampleAction(after.ballStatus);
    if (a.kind != SolverAction::Kind::Drag) return a;
    // A third of the drags follow a way's first stretch (around walls, onto bridges): the next
    // pick-up's while one is left, else the goal's.
    const double pick = Uniform(0, 1);
    // Without a pick-up to aim at, draws below 0.2 fall through to the goal branch, so the goal's
    // way then gets 35% of the drags instead of 15%. From 0.35 up the angle already drawn stays.
    if (pick < 0.2 && after.hasPickUpAim) {
        a.angle = static_cast<float>(std::clamp(Gauss(after.aimPickUp, 10.0), -180.0, 180.0));
    } else if (pick < 0.35) {
        a.angle = static_cast<float>(std::clamp(Gauss(after.aimGoal, 10.0), -180.0, 180.0));
    }
    return a;
}

// Returns a changed copy that is never longer than a non-empty plan it came from. Status 0 is
// passed for new actions because the ball's state at that point is not known here; as it is not
// kFrozen, no rub comes out of it.
std::vector<SolverAction> LevelSolver::Mutate(const std::vector<SolverAction>& plan) {
    std::vector<SolverAction> out = plan;
    if (out.empty()) return {SampleAction(0)};
    const double how = Uniform(0, 1);
    if (how < 0.25) {
        // A new ending: keep a prefix, then a fresh action.
        out.resize(static_cast<std::size_t>(UniformInt(0, static_cast<int>(out.size()) - 1)));
        // The prefix has 0 to size - 1 actions, so a plan of 4 becomes one of 1 to 4 actions, and
        // its last action at least is replaced.
        out.push_back(SampleAction(0));
        return out;
    }
    // 55% of the calls change one action and 20% change two; the two picks are independent and may
    // hit the same action.
    const int changes = how < 0.8 ? 1 : 2;
    for (int c = 0; c < changes; ++c) {
        SolverAction& a = out[static_cast<std::size_t>(UniformInt(0, static_cast<int>(out.size()) - 1))];
        if (a.kind == SolverAction::Kind::Drag) {
            // The clamp stops at the half turn and does not wrap round: 178 nudged by 6 becomes
            // 180, not -176.
            a.angle = static_cast<float>(std::clamp(a.angle + Gauss(0.0, 6.0), -180.0, 180.0));
            a.step = static_cast<float>(std::clamp(a.step * Gauss(1.0, 0.12), 2.0, 99.0));
            if (Uniform(0, 1) < 0.2) a.steps = std::max(1, a.steps + (Uniform(0, 1) < 0.5 ? -1 : 1));
        } else if (a.kind == SolverAction::Kind::Rub) {
            a.steps = std::clamp(a.steps + UniformInt(-8, 8), 1, 80);
        }
        // This applies to taps as well, whose wait is the only thing changed here. A timed wait
        // stays within 1 to 400 frames, while a wait until rest becomes a timed one in 10% of the
        // cases, which lets the next gesture catch the ball while it still moves.
        if (a.wait != SolverAction::kUntilRest) {
            a.wait = std::clamp(a.wait + static_cast<int>(std::lround(Gauss(0.0, 10.0))), 1, 400);
        } else if (Uniform(0, 1) < 0.1) {
            a.wait = UniformInt(4, 150);
        }
    }
    return out;
}

// Plays each plan in its own game and returns the nodes in the order of the plans, whichever
// worker finishes first. That fixed order matters, as later stable sorts settle ties by it.
std::vector<LevelSolver::Node> LevelSolver::Play(RolloutPool& pool,
                                                 std::vector<std::vector<SolverAction>> plans,
                                                 LevelSolverReport& report) {
    std::vector<Node> nodes(plans.size());
    // Each task touches only plans[i] and nodes[i], both sized beforehand, so no lock is needed.
    // The lambda holds references to locals, so ForEach must not return before the last task has
    // ended.
    pool.ForEach(plans.size(), [&](std::size_t i, const std::filesystem::path& dir) {
        // A copy for each task, because the data folder differs from one to the next while
        // settings_ is shared by the workers.
        RolloutSetup setup = settings_.setup;
        setup.dataDir = dir;
        nodes[i].result = PlayPlan(setup, plans[i], settings_.screen, settings_.limits);
        nodes[i].plan = std::move(plans[i]);
        // Actions after a win or a fall were never played.
        nodes[i].plan.resize(
            std::min(nodes[i].plan.size(), static_cast<std::size_t>(nodes[i].result.actions)));
    });
    // The totals are added up here, after the pool is done, and not inside the tasks, where they
    // would race. A game of 600 frames at 1/60 s adds 10 s.
    report.rollouts += static_cast<int>(nodes.size());
    for (const Node& n : nodes) report.simulatedSeconds += n.result.frames * settings_.setup.frameTime;
    return nodes;
}

// With a beam width of 8, up to 4 places go to the best by PickUpScore, and the rest are filled by
// Score. The second list is asked for the full width because some of its entries may repeat the
// first's. The first call takes a copy of the candidates; only the second may move them.
std::vector<LevelSolver::Node> LevelSolver::NextBeams(std::vector<Node> candidates) const {
    // Half the beam heads for the goal, half gathers pick-ups on the way.
    std::vector<Node> beams =
        NextBeams(candidates, &RolloutResult::PickUpScore, settings_.beamWidth - settings_.beamWidth / 2);
    std::vector<Node> toGoal = NextBeams(std::move(candidates), &RolloutResult::Score, settings_.beamWidth);
    for (Node& n : toGoal) {
        if (static_cast<int>(beams.size()) >= settings_.beamWidth) break;
        const bool same = std::any_of(beams.begin(), beams.end(), [&](const Node& b) {
            return b.plan.size() == n.plan.size() &&
                   glm::distance(b.result.ball, n.result.ball) < kSameState &&
                   b.result.stars == n.result.stars;
        });
        if (!same) beams.push_back(std::move(n));
    }
    return beams;
}

// Candidates are visited best first, so among those that count as one state the first seen is the
// best, and later ones are dropped. The stable sort keeps equal scores in their incoming order,
// which makes the choice repeatable.
std::vector<LevelSolver::Node> LevelSolver::NextBeams(std::vector<Node> candidates,
                                                      double (RolloutResult::*score)() const,
                                                      int count) const {
    std::stable_sort(candidates.begin(), candidates.end(), [score](const Node& a, const Node& b) {
        return (a.result.*score)() > (b.result.*score)();
    });
    std::vector<Node> beams;
    for (Node& n : candidates) {
        // A game that has ended, or never began, has no position from which a further action could
        // be played.
        if (n.result.won || n.result.lost || !n.result.started) continue;
        // Each kept plan gets one more action, so with maxActions 8 a plan of 7 may stay and grow
        // to 8, but one of 8 may not.
        if (static_cast<int>(n.plan.size()) >= settings_.maxActions) continue;
        const bool same = std::any_of(beams.begin(), beams.end(), [&](const Node& b) {
            return glm::distance(b.result.ball, n.result.ball) < kSameState &&
                   b.result.stars == n.result.stars && b.result.coins == n.result.coins;
        });
        if (same) continue;
        beams.push_back(std::move(n));
        if (static_cast<int>(beams.size()) >= count) break;
    }
    return beams;
}

LevelSolverReport LevelSolver::Run(RolloutPool& pool,
                                   const std::function<void(const std::string&)>& progress) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    LevelSolverReport report;
    // One empty plan: the level is started and nothing is played. The node tells whether the game
    // runs at all and what the level offers, and serves as the first beam.
    std::vector<Node> root = Play(pool, {{}}, report);
    if (!root.front().result.started) {
        report.best = root.front().result;
        report.seconds = elapsed();
        return report;
    }
    // A level cannot give more stars than it has.
    report.starsInLevel = static_cast<int>(root.front().result.starsAtStart);
    // Asking for 3 stars in a level with 2 makes 2 enough. In a level without stars this is 0, so
    // any win meets it and the coin test at the end of the round decides.
    const int wanted = std::min(settings_.stars, report.starsInLevel);
    std::vector<Node> beams = root;
    std::vector<Node> wins;  // the best wins, best first
    Node bestTry = root.front();
    // The time is checked only between rounds, so the last round may run past the budget. With a
    // budget of 0 no round runs, and the report holds the empty plan.
    for (int round = 1; elapsed() < settings_.budgetSeconds; ++round) {
        std::vector<std::vector<SolverAction>> plans;
        for (const Node& b : beams) {
            for (int k = 0; k < settings_.samplesPerBeam; ++k) {
                std::vector<SolverAction> plan = b.plan;
                plan.push_back(SampleAction(b.result));
                plans.push_back(std::move(plan));
            }
        }
        // Wins are improved while stars are missing: nudges of the best ones.
        const int mutations = wins.empty() ? 0 : settings_.beamWidth * settings_.samplesPerBeam / 2;
        // With the default settings this adds 8 * 12 / 2 = 48 plans to the 96 of a full beam and
        // the 12 fresh starts. Each picks one of the best four wins at random.
        for (int k = 0; k < mutations; ++k) {
            const Node& w = wins[static_cast<std::size_t>(
                UniformInt(0, static_cast<int>(std::min<std::size_t>(wins.size(), 4)) - 1))];
            plans.push_back(Mutate(w.plan));
        }
        // And a few fresh starts, so that one dead end cannot hold the whole search.
        for (int k = 0; k < settings_.samplesPerBeam; ++k) plans.push_back({SampleAction(0)});

        std::vector<Node> played = Play(pool, std::move(plans), report);
        for (const Node& n : played) {
            // Wins take part too, and on equal scores the earlier game stays.
            if (n.result.Score() > bestTry.result.Score()) bestTry = n;
            if (n.result.won) wins.push_back(n);
            // The clock is read after the whole round has been played, so this is the time at
            // which the round's games were done.
            if (n.result.won && report.firstWinSeconds < 0.0) report.firstWinSeconds = elapsed();
        }
        // New wins are appended behind the old ones, so on equal scores the older win stays in
        // front.
        std::stable_sort(wins.begin(), wins.end(),
                         [](const Node& a, const Node& b) { return a.result.Score() > b.result.Score(); });
        if (wins.size() > 16) wins.resize(16);
        for (const Node& w : wins) {
            const int actions = static_cast<int>(w.plan.size());
            report.fewestActions =
                report.fewestActions == 0 ? actions : std::min(report.fewestActions, actions);
        }
        std::vector<Node> next = NextBeams(std::move(played));
        // Keep the old beams in the running: a round that found nothing better goes on from them.
        for (Node& b : beams) next.push_back(std::move(b));
        // The second pass picks again from new and old beams together, which brings the count back
        // to the beam width and removes states found in both.
        beams = NextBeams(std::move(next));
        if (beams.empty()) beams = root;
        if (progress) {
            char line[200];
            std::snprintf(
                line, sizeof line,
                "round %d: %d games, %.1f s; best %s with %d stars, %d coins, %zu actions; %.2f m to go",
                round, report.rollouts, elapsed(), wins.empty() ? "try" : "win",
                wins.empty() ? bestTry.result.stars : wins.front().result.stars,
                wins.empty() ? bestTry.result.coins : wins.front().result.coins,
                wins.empty() ? bestTry.plan.size() : wins.front().plan.size(), bestTry.result.distance);
            progress(line);
        }
        // A level without stars (a bonus coin run) is searched on for its coins.
        if (!wins.empty() && wins.front().result.stars >= wanted &&
            (report.starsInLevel > 0 || wins.front().result.coins >= root.front().result.coinsAtStart))
            break;
    }
    const Node& best = wins.empty() ? bestTry : wins.front();
    report.won = !wins.empty();
    report.plan = best.plan;
    report.best = best.result;
    report.seconds = elapsed();
    return report;
}

}  // namespace Zarno
