#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace Zarno {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen during one frame. Positions are pixels of the drawable, origin at the
// bottom-left corner; deltaPosition is the movement since the finger's previous frame (zero when it began).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
    // Ended touches: how far the finger travelled in the last 1/60 s before it lifted (TouchTrack), the
    // flick's speed whatever the frame rate. Zero in every other phase.
    Vec2 flickStep{0.0f};
    // The UI took this finger (it went down on a button, or a scroll view drags it): the game leaves
    // it alone until it lifts. Known from the frame's UI step on; the touch list still holds it.
    bool takenByUi = false;
};

// "began", "moved", "stationary", "ended", "cancelled".
const char* TouchPhaseName(TouchPhase phase);
std::optional<TouchPhase> ParseTouchPhase(std::string_view name);

// The keys the game and the developer tools react to.
enum class Key { Escape, F11, F1 };
inline constexpr int kKeyCount = 3;

}  // namespace Zarno
