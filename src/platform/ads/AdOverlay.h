#pragma once

#include <string>

namespace Zarno {

// How a house ad looks while it plays: drawn by the UI over everything, with a countdown, a close
// button and a click-through. The SDK drives it; the overlay's buttons call back into the SDK.
class AdOverlay {
public:
    virtual ~AdOverlay() = default;
    virtual void Begin(const std::string& title, float lengthSeconds) = 0;
    // Seconds left of the video (0 once it has played: the reward is earned and close is offered).
    virtual void SetRemaining(float seconds) = 0;
    virtual void End() = 0;
};

}  // namespace Zarno
