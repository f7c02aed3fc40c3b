/*
 * Keeps the registered players as non-owning pointers and steps them from Animate, handing each
 * one both the scaled and the unscaled frame time so that the player picks its own.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/AnimatedComponent.h"
#include "platform/core/Engine.h"

namespace Zarno {

AnimationSystem::AnimationSystem(AnimationSettings settings) : library_(std::move(settings.assetRoot)) {}

void AnimationSystem::Add(AnimatedComponent* player) {
    if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void AnimationSystem::Remove(AnimatedComponent* player) {
    auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end()) return;
    // Erasing during the loop would move later entries down a slot, so one could be skipped and
    // the index could run past the end.
    if (iterating_) {
        *it = nullptr;
        holes_ = true;
    } else {
        players_.erase(it);
    }
}

std::size_t AnimationSystem::playerCount() const {
    return static_cast<std::size_t>(std::count_if(players_.begin(), players_.end(),
                                                  [](const AnimatedComponent* p) { return p != nullptr; }));
}

void AnimationSystem::Animate(Engine& engine, float scaledDelta) {
    const float unscaled = engine.time().UnscaledDeltaTime();
    iterating_ = true;
    // Fixed before the loop, so players appended meanwhile stay outside it; indexing also survives
    // the reallocation an append can cause.
    const std::size_t count = players_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (AnimatedComponent* p = players_[i]) p->AdvanceAnimation(scaledDelta, unscaled);
    }
    iterating_ = false;
    if (holes_) {
        std::erase(players_, nullptr);
        holes_ = false;
    }
}

}  // namespace Zarno
