#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The game's music: the menus' loop on every screen outside the levels, and in a level its theme's
// loop, read from the scene name "Level_<theme>_NNN" (bonus levels too). Lives with the other long-lived
// managers; the sound switch (ZarnoSoundManager) mutes the music with everything else, and the win and
// lose sounds duck it. A theme without a track of its own plays the menus' loop, with a warning.
class ZarnoMusicManager : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Set in the scene.
    Zarno::AssetRef menuTrack;
    std::string levelTrack = "music/{0}.ogg";  // {0}: the theme's name
    float volume = 0.8f;                       // 0..1, under the effects' full scale
    float duckDb = 10.0f;                      // how far the music sinks under a win or a loss
    float duckReleaseSeconds = 1.0f;           // and how long it takes to come back after the sound

    static ZarnoMusicManager* Instance(Zarno::Engine& engine);

    void OnCreate() override;
    void OnFrame() override;

    // The track a scene plays: the theme's for a level, the menus' for the rest.
    std::string TrackFor(const std::string& sceneName);
    // Ducks the music for `seconds` (a sound's length), then brings it back over duckReleaseSeconds.
    void DuckUnder(float seconds);

private:
    std::string scene_;        // the scene whose track was last asked for
    std::string warnedTheme_;  // the last theme logged as having no track
};

}  // namespace Fendrik
