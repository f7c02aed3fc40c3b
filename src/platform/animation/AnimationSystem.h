#pragma once

#include <filesystem>
#include <vector>

#include "platform/animation/AnimationLibrary.h"
#include "platform/core/EngineSystem.h"

namespace Zarno {

class AnimatedComponent;

struct AnimationSettings {
    std::filesystem::path assetRoot;  // clips and controllers are read from under it
};

// Advances every enabled Animator and ClipPlayer once a frame (frame step 5, by the scaled frame time
// times each player's speed, or the unscaled time for players that ask for it), firing clip events;
// the engine runs the motion steps right after. Players are advanced in the order they were enabled.
class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(AnimationSettings settings);

    AnimationLibrary& library() { return library_; }

    void Animate(Engine& engine, float scaledDelta) override;

    // Called by the players as they are enabled and disabled. Safe during Animate: a player added then
    // waits for the next frame; one removed is not advanced again.
    void Add(AnimatedComponent* player);
    void Remove(AnimatedComponent* player);
    std::size_t playerCount() const;

private:
    AnimationLibrary library_;
    std::vector<AnimatedComponent*> players_;  // removed entries become nullptr until compacted
    bool iterating_ = false;
    bool holes_ = false;
};

}  // namespace Zarno
