#pragma once

#include "platform/core/References.h"

namespace Zarno {
class Engine;
}

namespace Fendrik {

class AdsManager;
class CloudStat;
class ZarnoDataManager;
class ZarnoSoundManager;

// The game's managers as one level scene uses them, looked up once when the scene is created. A level
// started without the progress manager plays in debug mode: then every entry is empty, so nothing is
// read or stored, no sound is asked for and no service is called. Entries are generation-checked: a
// manager destroyed while the level runs reads as absent, never as a dangling pointer.
struct LevelServices {
    Zarno::ComponentRef<ZarnoDataManager> data;
    Zarno::ComponentRef<ZarnoSoundManager> sound;
    Zarno::ComponentRef<CloudStat> cloud;
    Zarno::ComponentRef<AdsManager> ads;

    // The managers of the loaded scenes; all empty when there is no progress manager (debug mode).
    static LevelServices Find(Zarno::Engine& engine);
    bool DebugMode() const;

    ZarnoDataManager* Data() const;
    ZarnoSoundManager* Sound() const;
    CloudStat* Cloud() const;
    // The ad facade when it has a rewarded video ready, else null.
    AdsManager* ReadyAds() const;
};

}  // namespace Fendrik
