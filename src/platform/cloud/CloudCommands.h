#pragma once

namespace Zarno {

class Console;
class CloudService;

// The console's cloud commands:
//   remote set KEY VALUE | remote clear        values the fake service serves (--cloud fake)
//   remote outcome success | throttled SECONDS | error [REASON] | pending | delay SECONDS
//                                              how the fake answers the fetches that start next
//   remote release                             lets fetches held by the pending outcome go on
//   remote defaults KEY VALUE [KEY VALUE ...]  registers defaults (replacing the earlier ones)
//   remote fetch | remote activate             what the game does at start-up
//   remote get KEY | remote info               the current text (null when none) and the last fetch
//   events | events clear                      events logged in this run, in order, typed
//   events log NAME [PARAM int|double|str VALUE ...]
//   events stats                               the delivery queue's counters
// The service must outlive the console.
void RegisterCloudCommands(Console& console, CloudService& cloud);

}  // namespace Zarno
