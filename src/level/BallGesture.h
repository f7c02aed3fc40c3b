#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Touch.h"
#include "play/ZarnoPlayer.h"

namespace Fendrik {

// What one touch asks of the ball.
struct BallIntent {
    enum class Kind { None, Push, Steer, Kick, Stop, Rub };
    Kind kind = Kind::None;
    Zarno::Vec2 offset{0.0f};  // pixels: the drag step (Push, Steer) or the flick step (Kick)
};

// The thresholds of one way of reading the finger; the ball fills them from its tuning.
struct BallGestureSettings {
    float swipeThreshold = 0.0f;     // pixels: a release step longer than this kicks
    float stopThreshold = 0.0f;      // pixels: a touch that ends closer than this to its start is a tap
    float offsetThreshold = 100.0f;  // pixels: a drag step at least this long is a jump, not a push
    // The release step and the tap distance are multiplied by this before they are compared and the
    // step is kicked with (the mouse reads its small deltas with a factor; touch uses 1).
    float releaseScale = 1.0f;
    bool kickOnlyWhenRolling = true;  // the mouse variant kicks in any state
};

// The drag / flick / tap recognition of the ball, with no engine in it: touches in, intents out.
//   began    the finger becomes the ball's, if it came down in play and the UI did not take it;
//   moved    a step shorter than offsetThreshold pushes a rolling ball, steers a flying or landing
//            one and rubs a frozen one;
//   ended    a flick step longer than swipeThreshold kicks (a rolling ball, unless the settings say
//            any), else a lift within stopThreshold of where the finger came down stops a rolling ball.
// A finger stays the ball's until it lifts; any of its touches that arrives out of play or taken by
// the UI lets it go, so a press on a button never moves the ball. All fingers share one set of
// positions: the game is played with one finger.
class BallGesture {
public:
    // One touch, in the frame's order. `playing`: the level is in play as it arrives; `status`: the
    // ball's state now (intents change it, so feed the next touch after applying this one's intent).
    BallIntent Feed(const Zarno::Touch& touch, bool playing, ZarnoPlayer::Status status,
                    const BallGestureSettings& settings);

    // Finger positions (pixels): at the previous sample, at the current one, and where the current
    // touch began ((0, 0) while none is in progress).
    Zarno::Vec2 fp{0.0f};
    Zarno::Vec2 lp{0.0f};
    Zarno::Vec2 startPosition{0.0f};

private:
    bool Owns(const Zarno::Touch& touch, bool playing);
    BallIntent Moved(const Zarno::Touch& touch, ZarnoPlayer::Status status, const BallGestureSettings& s);
    BallIntent Ended(const Zarno::Touch& touch, ZarnoPlayer::Status status, const BallGestureSettings& s);

    std::vector<int> fingers_;  // the fingers that belong to the ball
};

}  // namespace Fendrik
