#pragma once

namespace Zarno {

class AudioSystem;
class Console;

// `sounds`: the sounds played so far, oldest first, as [{"clip", "time"}]; `sounds clear` empties the list.
void RegisterSoundCommands(Console& console, AudioSystem& audio);

}  // namespace Zarno
