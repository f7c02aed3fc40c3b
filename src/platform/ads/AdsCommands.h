#pragma once

namespace Zarno {

class Console;
class FakeAdSdk;

// The console's `ads` commands, driving the scriptable SDK: ready on|off, reward, close, fail.
void RegisterAdsCommands(Console& console, FakeAdSdk& sdk);

}  // namespace Zarno
