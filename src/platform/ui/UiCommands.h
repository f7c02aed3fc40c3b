#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/ui/PointerInput.h"

namespace Zarno {

class Console;
class Engine;
class UiSystem;

// How a console command puts a finger on the screen: one phase of finger 0 at a point (pixels, origin
// bottom-left), with the frames run until the frame that reports it is over. In the game this goes
// through the input system, so the UI and the game's touch list see the same touch, as in the window.
using FingerTouch = std::function<void(PointerPhase phase, Vec2 position)>;

// `click PATH`: presses and releases the button at PATH as a finger would, at the centre of its
// rectangle on the screen and through the same hit test, over two frames (down, then up). Refused,
// with the reason, for a missing object, an object without a Button, a hidden or non-interactable
// button, one whose centre is off the screen, and one covered there by another element.
void RegisterUiCommands(Console& console, Engine& engine, UiSystem& ui, FingerTouch touch);

}  // namespace Zarno
