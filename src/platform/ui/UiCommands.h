#pragma once

namespace Zarno {

class Console;
class Engine;
class UiSystem;

// `click PATH`: presses and releases the button at PATH as a finger would, at the centre of its
// rectangle on the screen and through the same hit test, over two frames (down, then up). Refused,
// with the reason, for a missing object, an object without a Button, a hidden or non-interactable
// button, one whose centre is off the screen, and one covered there by another element.
void RegisterUiCommands(Console& console, Engine& engine, UiSystem& ui);

}  // namespace Zarno
