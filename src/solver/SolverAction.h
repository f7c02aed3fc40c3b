#pragma once

#include <string>
#include <vector>

namespace Zarno {

// The size of the screen the gestures are made on, pixels (the default window).
struct SolverScreen {
    int width = 540;
    int height = 960;
};

// One thing the automatic player does at a decision point: a finger gesture, then a wait.
//   Drag  a uniform drag: `steps` moved frames of `step` pixels each along `angle`; a step longer than
//         the ball's swipe threshold ends in a kick (a flick), a shorter one only pushes;
//   Tap   a touch down and up in place: stops a rolling ball;
//   Rub   `steps` short sideways drag steps: rubs a frozen ball free.
// The directions are the screen's: 0° is up the screen (toward the goal, as the ball reads it),
// positive angles turn right.
struct SolverAction {
    enum class Kind { Drag, Tap, Rub };
    static constexpr int kUntilRest = -1;

    Kind kind = Kind::Drag;
    float angle = 0.0f;  // degrees
    float step = 40.0f;  // pixels per moved frame
    int steps = 3;
    // Frames to wait after the gesture; kUntilRest: until the ball comes to rest (the rollout resolves
    // it to a frame count).
    int wait = kUntilRest;

    // The console lines of the gesture (the wait is not part of them). A drag longer than the screen's
    // play area along its direction is shortened, fewer steps first, so that a flick keeps its strength.
    std::vector<std::string> GestureLines(const SolverScreen& screen) const;
    // For the script's comments: "flick 12° right, 3 × 85 px".
    std::string Describe() const;
};

}  // namespace Zarno
