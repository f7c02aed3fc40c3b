/*
 * Turns touches into intents for the ball: Feed drops what Owns rejects, notes where a touch began
 * and passes moves and lifts to Moved and Ended. The position fields carry the gesture from one
 * call to the next, so touches have to arrive in order.
 */
#include "level/BallGesture.h"

#include <algorithm>

namespace Fendrik {

using Status = ZarnoPlayer::Status;
using Zarno::TouchPhase;
using Zarno::Vec2;

bool BallGesture::Owns(const Zarno::Touch& t, bool playing) {
    const auto known = std::find(fingers_.begin(), fingers_.end(), t.fingerId);
    bool owned = known != fingers_.end();
    if (t.phase == TouchPhase::Began) {
        // A new press is judged afresh, even for an id already listed; the lookup above only keeps
        // the id from being stored twice.
        owned = playing && !t.takenByUi;
        if (owned && known == fingers_.end()) fingers_.push_back(t.fingerId);
    } else if (!playing || t.takenByUi) {
        owned = false;
    }
    // A lift removes the id, but owned stays true for that touch, so Ended still gets to see the
    // release.
    if (!owned || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled)
        std::erase(fingers_, t.fingerId);
    return owned;
}

BallIntent BallGesture::Feed(const Zarno::Touch& t, bool playing, Status status,
                             const BallGestureSettings& settings) {
    if (!Owns(t, playing)) return {};
    switch (t.phase) {
        case TouchPhase::Began:
            startPosition = fp = lp = t.position;
            return {};
        case TouchPhase::Moved:
            return Moved(t, status, settings);
        case TouchPhase::Ended:
            return Ended(t, status, settings);
        case TouchPhase::Stationary:
        case TouchPhase::Cancelled:
            return {};
    }
    return {};
}

BallIntent BallGesture::Moved(const Zarno::Touch& t, Status status, const BallGestureSettings& s) {
    lp = t.position;
    if (startPosition == Vec2(0.0f)) startPosition = t.position;
    const Vec2 step = lp - fp;
    // Advances before the jump test, so a rejected jump becomes the base of the next step: with a
    // threshold of 100, a move from 0 to 150 yields nothing, and one on to 160 pushes a rolling
    // ball by 10.
    fp = t.position;
    if (glm::length(step) >= s.offsetThreshold) return {};  // a jump of the finger, or another finger
    switch (status) {
        case Status::ROLLING:
            return {BallIntent::Kind::Push, step};
        case Status::FLYING:
        case Status::LANDING:
            return {BallIntent::Kind::Steer, step};
        case Status::FREEZE:
            return {BallIntent::Kind::Rub, step};
    }
    return {};
}

BallIntent BallGesture::Ended(const Zarno::Touch& t, Status status, const BallGestureSettings& s) {
    lp = t.position;
    const Vec2 start = startPosition;
    startPosition = Vec2(0.0f);
    fp = t.position;
    const Vec2 flick = t.flickStep * s.releaseScale;
    const bool mayKick = !s.kickOnlyWhenRolling || status == Status::ROLLING;
    // Tested before the tap, so a quick swipe that ends near its start kicks instead of stopping
    // the ball.
    if (glm::length(flick) > s.swipeThreshold && mayKick) return {BallIntent::Kind::Kick, flick};
    if (start != Vec2(0.0f) && glm::length(lp - start) * s.releaseScale < s.stopThreshold &&
        status == Status::ROLLING) {
        return {BallIntent::Kind::Stop, Vec2(0.0f)};
    }
    return {};
}

}  // namespace Fendrik
