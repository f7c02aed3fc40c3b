/*
 * Looks up the play state through the engine's cache; finding none counts as not playing.
 */
#include "play/LevelPlayState.h"

#include "platform/core/Engine.h"

namespace Fendrik {

const LevelPlayState* LevelPlayState::Find(Zarno::Engine& engine) {
    return engine.FindCached<LevelPlayState>();
}

bool LevelPlayState::Playing(Zarno::Engine& engine) {
    const LevelPlayState* state = Find(engine);
    return state != nullptr && state->IsLevelPlaying();
}

}  // namespace Fendrik
