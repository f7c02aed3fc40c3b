#pragma once

#include "platform/core/Time.h"

namespace Fendrik {

// The game time, in seconds, that a motion formula reads. Inside a physics step it is the time that
// step brings the world to ((steps taken + 1) × fixed step), so steps sample their formula evenly
// spaced even when a frame runs two steps or none; elsewhere it is the frame's game time.
inline double MotionTime(const Zarno::Time& time) {
    if (!time.InPhysicsStep()) return time.GameTime();
    return static_cast<double>(time.PhysicsSteps() + 1) * static_cast<double>(Zarno::Time::kFixedStep);
}

}  // namespace Fendrik
