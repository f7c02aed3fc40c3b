#pragma once

#include "platform/core/Component.h"
#include "platform/core/References.h"
#include "platform/core/Routine.h"

namespace Fendrik {

// The routine behind the delayed clip starts: waits `delay` seconds of game time, then plays the clip
// `clip` refers to (by that clip's name) on the owner's own ClipPlayer, and logs "Delay: " + delay when
// `logDelay`. A missing clip reference or clip player is logged as a warning with the owner's path and
// nothing plays. Started by the owner (Component::StartRoutine), so it ends with it.
Zarno::Routine PlayClipAfter(Zarno::Component& owner, float delay, Zarno::AssetRef clip, bool logDelay);

}  // namespace Fendrik
