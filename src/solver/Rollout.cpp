#include "solver/Rollout.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Zarno {
namespace {

// Lines that start a level's play: its first frames, then Play on the start card, then a moment for
// the card to go before the first gesture.
const std::vector<std::string>& StartLines() {
    static const std::vector<std::string> lines = {"frames 2", "click Canvas/startMenu/panel/play",
                                                   "frames 30"};
    return lines;
}

// The view as the result's end state.
void Finish(RolloutGame& game, const LevelView& view, RolloutResult& r) {
    r.won = view.won;
    r.lost = view.ready && !view.playing && !view.won;
    r.stars = view.stars;
    r.hudStars = view.hudStars;
    r.coins = view.coins;
    r.ballStatus = view.ballStatus;
    r.ball = view.ball;
    r.distance = view.ready ? game.DistanceToGoal(view) : 1e6f;
    const bool starsLeft = !view.starsLeft.empty();
    const bool coinRun = r.starsAtStart == 0;
    Vec3 pickUpLeg(0.0f);
    r.pickUpDistance = !view.ready ? 1e6f
                       : starsLeft ? game.DistanceToNearest(view, view.starsLeft, &pickUpLeg)
                       : coinRun   ? game.DistanceToNearest(view, view.coinsAt, &pickUpLeg)
                                   : 0.0f;
    if (view.ready) {
        // The game reads a drag along the line from the ball to the goal: up the screen is toward the
        // goal, right is that line's right seen from behind the ball.
        const Vec3 g = glm::normalize(Vec3(view.goal.x - view.ball.x, 0.0f, view.goal.z - view.ball.z) +
                                      Vec3(0.0f, 0.0f, 1e-6f));
        const Vec3 right(g.z, 0.0f, -g.x);
        auto angle = [&](const Vec3& leg) {
            return static_cast<float>(std::atan2(glm::dot(leg, right), glm::dot(leg, g)) * 180.0 /
                                      3.141592653589793);
        };
        r.aimGoal = angle(game.FirstLegToGoal(view));
        r.hasPickUpAim = glm::length(pickUpLeg) > 0.5f;
        if (r.hasPickUpAim) r.aimPickUp = angle(pickUpLeg);
    }
    r.recordKey = game.RecordKey();
}

// Runs frames one at a time until `done` says so or `most` have run; the count run.
template <class Done>
int RunFramesUntil(RolloutGame& game, int most, Done done) {
    int n = 0;
    while (n < most) {
        game.Command("frames 1");
        ++n;
        if (done(game.View(), n)) break;
    }
    return n;
}

}  // namespace

double RolloutResult::Score() const {
    // In a level without stars (a bonus coin run) the coins are the prize: each outweighs an action.
    const double coinWeight = starsAtStart == 0 ? 2e5 : 1e3;
    if (won) return 1e7 + stars * 1e6 - actions * 1e5 + coins * coinWeight - frames * 0.1;
    double score = -distance * 100.0 + stars * 2e4 + coins * 500.0 - actions * 10.0;
    if (lost) score -= 1e6;
    return score;
}

double RolloutResult::PickUpScore() const {
    if (won || pickUpDistance <= 0.0f) return Score();
    return Score() + (distance - pickUpDistance) * 100.0;
}

RolloutResult PlayPlan(const RolloutSetup& setup, const std::vector<SolverAction>& plan,
                       const SolverScreen& screen, const RolloutLimits& limits) {
    RolloutResult r;
    RolloutGame game(setup);
    r.started = game.started();
    if (!r.started) return r;
    for (const std::string& line : StartLines()) {
        game.Command(line);
        r.lines.push_back(line);
    }
    LevelView view = game.View();
    r.starsAtStart = static_cast<int>(view.starsLeft.size());
    r.coinsAtStart = view.coinsLeft;
    for (std::size_t i = 0; i < plan.size() && view.playing && r.frames < limits.maxFrames; ++i) {
        const SolverAction& action = plan[i];
        r.lines.push_back("# " + std::to_string(i + 1) + ". " + action.Describe());
        for (const std::string& line : action.GestureLines(screen)) {
            game.Command(line);
            r.lines.push_back(line);
        }
        // The gesture's own frames: a drag runs its moved frames plus the press and the lift.
        r.frames += action.kind == SolverAction::Kind::Tap ? 2 : action.steps + 2;
        r.actions = static_cast<int>(i) + 1;
        const bool untilRest = action.wait == SolverAction::kUntilRest;
        const int most = std::min(untilRest ? limits.maxWait : std::max(1, action.wait),
                                  std::max(1, limits.maxFrames - r.frames));
        int resting = 0;
        int waited = RunFramesUntil(game, most, [&](const LevelView& v, int n) {
            if (!v.playing) return true;
            if (!untilRest) return false;
            resting = glm::length(v.ballVelocity) < limits.restSpeed ? resting + 1 : 0;
            return n >= limits.minWait && resting >= limits.restFrames;
        });
        view = game.View();
        if (view.won) {
            game.Command("frames " + std::to_string(limits.afterWin));
            waited += limits.afterWin;
            view = game.View();
        }
        r.lines.push_back("frames " + std::to_string(waited));
        r.frames += waited;
    }
    Finish(game, view, r);
    return r;
}

RolloutResult PlayLines(const RolloutSetup& setup, const std::vector<std::string>& lines) {
    RolloutResult r;
    RolloutGame game(setup);
    r.started = game.started();
    if (!r.started) return r;
    LevelView view = game.View();
    r.starsAtStart = static_cast<int>(view.starsLeft.size());
    r.coinsAtStart = view.coinsLeft;
    bool begun = false;
    for (const std::string& line : lines) {
        game.Command(line);
        r.lines.push_back(line);
        view = game.View();
        begun = begun || view.playing;
        // Ended: won, or out of play after play had begun (a fall).
        if (view.won || (begun && !view.playing)) break;
    }
    Finish(game, view, r);
    return r;
}

}  // namespace Zarno
