#pragma once

namespace Zarno {
class Engine;
}

namespace Fendrik {

// Whether the level is being played, for everything in an arena that must hold still outside play
// (monsters, moving props): the level scene answers it, so they need not know the level scene.
class LevelPlayState {
public:
    virtual ~LevelPlayState() = default;
    virtual bool IsLevelPlaying() const = 0;

    // The loaded scenes' play state (the level scene's), or null outside a level. Cached by the engine:
    // cheap enough for every monster to ask every frame.
    static const LevelPlayState* Find(Zarno::Engine& engine);
    // Shorthand: a level is loaded and in play.
    static bool Playing(Zarno::Engine& engine);
};

}  // namespace Fendrik
