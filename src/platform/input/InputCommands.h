#pragma once

#include "platform/core/Math.h"
#include "platform/input/Touch.h"

namespace Zarno {

class Console;
class Engine;
class InputSystem;

// One frame with finger 0 in `phase` at `position`, run at once (after any frames already queued).
void TouchFrame(Engine& engine, InputSystem& input, TouchPhase phase, Vec2 position);

// The console's touch commands, finger 0, each running the frames it fills:
//   touch PHASE X Y          one frame with that touch
//   drag X0 Y0 X1 Y1 N       began at (X0, Y0); N moved frames at X0 + (X1 − X0)·k/(N+1), k = 1…N;
//                            ended at (X1, Y1): N + 2 frames, every step equal
//   tap X Y                  began and ended at (X, Y) on two frames
// Positions are pixels, origin bottom-left.
void RegisterInputCommands(Console& console, Engine& engine, InputSystem& input);

}  // namespace Zarno
