#pragma once

#include <string>
#include <vector>

#include "solver/RolloutGame.h"
#include "solver/SolverAction.h"

namespace Zarno {

// When a wait "until the ball rests" ends, and how long a game may run at most (frames).
struct RolloutLimits {
    float restSpeed = 0.15f;  // m/s: slower than this the ball is at rest...
    int restFrames = 6;       // ...for this many frames in a row
    int minWait = 12;         // a wait lasts at least this long, so that a gesture's push has begun
    int maxWait = 420;        // and at most this long (7 s), rest or not
    int afterWin = 30;        // frames played on after a win, so that the replay sees it settle
    int maxFrames = 4800;     // 80 s of play: longer is no solution a person would find
};

// The outcome of one game played from the level's start.
struct RolloutResult {
    bool started = false;
    bool won = false;
    bool lost = false;  // the level failed (the ball fell off, a monster knocked it out)
    int stars = 0;      // as the win stored them (LevelView::stars)
    int hudStars = 0;   // as the HUD shows them at the end
    int coins = 0;
    int starsAtStart = 0;  // the stars the level offers
    int coinsAtStart = 0;
    int actions = 0;  // the actions played before the game ended (a win may come before the plan's end)
    int frames = 0;   // frames of play after Play was pressed
    int ballStatus = 0;
    float distance = 0.0f;  // metres to the goal at the end (along the navigation mesh where it can)
    // Metres to the nearest pick-up left at the end that the search goes for: a star, or in a level
    // without stars a coin (0: none left).
    float pickUpDistance = 0.0f;
    // The screen angles (degrees, as SolverAction's) of the ways' first stretches at the end: to the
    // goal and to that pick-up. A drag along one is a good guess for the next action.
    float aimGoal = 0.0f;
    float aimPickUp = 0.0f;
    bool hasPickUpAim = false;
    Vec3 ball{0.0f};
    std::string recordKey;
    // The console lines that played this game from its first frame, with a comment naming each action.
    std::vector<std::string> lines;

    // How good the game was, for ranking: any win above any loss; among wins more stars, then fewer
    // actions (in a level without stars: more coins first), then more coins and a quicker win; among
    // the rest closer to the goal with more picked up.
    double Score() const;
    // The same, but a game that has not won ranks by how close the ball came to the next pick-up while
    // some are left: the beam that gathers stars (or a bonus level's coins) before it heads for the goal.
    double PickUpScore() const;
};

// Plays a plan of actions in a fresh game: Play is pressed, then each action's gesture and its wait
// (a wait until rest is resolved to the frames it took). Stops at a win (after `afterWin` frames), a
// loss, or `maxFrames`.
RolloutResult PlayPlan(const RolloutSetup& setup, const std::vector<SolverAction>& plan,
                       const SolverScreen& screen, const RolloutLimits& limits = {});

// Plays console lines in a fresh game and reports how it ended; stops early at a win or a loss.
RolloutResult PlayLines(const RolloutSetup& setup, const std::vector<std::string>& lines);

}  // namespace Zarno
