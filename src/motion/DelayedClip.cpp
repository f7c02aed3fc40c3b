/*
 * Waits, works out the clip's name and plays it on the owner's ClipPlayer, for the components that
 * start a clip late.
 */
#include "motion/DelayedClip.h"

#include <filesystem>
#include <string>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace Fendrik {
namespace {

// Players know their clips by the clip file's "name", else by its file stem.
std::string ClipName(Zarno::Engine& engine, const Zarno::AssetRef& clip) {
    // Without an animation system, or when the library yields no clip for the path, the file name
    // without its extension serves as the name.
    if (auto* animation = engine.GetSystem<Zarno::AnimationSystem>()) {
        if (auto read = animation->library().Clip(clip.path)) return read->name;
    }
    return std::filesystem::path(clip.path).stem().string();
}

void Play(Zarno::Component& owner, const Zarno::AssetRef& clip) {
    const auto warn = [&](const char* why) {
        Zarno::Log::Warning(owner.type().name, " ", owner.object().Path(), ": ", why);
    };
    // These checks run after the wait, so a missing clip or player is reported only once the delay
    // has passed.
    if (clip.IsEmpty()) return warn("no clip to play (animationName is not set)");
    auto* player = owner.object().GetComponent<Zarno::ClipPlayer>();
    if (player == nullptr) return warn("no ClipPlayer on the object to play the clip");
    player->Play(ClipName(owner.engine(), clip));
}

}  // namespace

// The clip reference is taken by value because the coroutine outlives the call that starts it; the
// owner is held by reference and must still exist when the wait ends.
Zarno::Routine PlayClipAfter(Zarno::Component& owner, float delay, Zarno::AssetRef clip, bool logDelay) {
    co_await Zarno::WaitSeconds(delay);
    Play(owner, clip);
    // Logged even when Play only warned.
    if (logDelay) Zarno::Log::Info("Delay: ", delay);
}

}  // namespace Fendrik
