#pragma once

namespace Zarno {

class Console;
class DeviceClock;
class PreferenceStore;

// The console's commands for the engine's services: prefs and clock.
void RegisterPreferenceCommands(Console& console, PreferenceStore& store);
void RegisterClockCommands(Console& console, DeviceClock& clock);

}  // namespace Zarno
