#pragma once

namespace Zarno {

class AudioSystem;
class Console;

// `sounds`: the sounds played so far, oldest first, as [{"clip", "time"}]; `sounds clear` empties the list.
// `music`: the music channel now: {"track" (asked for), "playing" (on the device), "loading", "muted"
// (the sound switch holds it), "ducked", "duckDb", "fade", "volume"}; tracks by file stem, null for none.
void RegisterSoundCommands(Console& console, AudioSystem& audio);

}  // namespace Zarno
