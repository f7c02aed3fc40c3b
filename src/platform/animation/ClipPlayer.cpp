/*
 * Plays one clip at a time from a list that is loaded on first use. Play finds the entry, binds it
 * to the object if needed and starts the shared cursor; AdvanceAnimation then moves the cursor,
 * writes the pose and fires the events. current_ is the index of the chosen entry, or -1 after
 * Stop, and stays valid because entries are only added during the single load.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Zarno {

void ClipPlayer::EnsureLoaded() {
    if (loaded_) return;
    AnimationSystem* sys = FindSystem();
    // loaded_ is still false here, so a later call tries again once the animation system can be
    // found.
    if (sys == nullptr) return;
    loaded_ = true;
    for (const AssetRef& ref : clips) {
        if (ref.IsEmpty()) continue;
        // Unreadable clips are logged by the library and left out.
        if (auto clip = sys->library().Clip(ref.path)) entries_.push_back(Entry{std::move(clip), {}, false});
    }
}

std::vector<std::string> ClipPlayer::ClipNames() {
    EnsureLoaded();
    std::vector<std::string> names;
    for (const Entry& e : entries_) names.push_back(e.clip->name);
    return names;
}

void ClipPlayer::Play(const std::string& name) {
    EnsureLoaded();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // When two clips share a name, the first in the list wins.
        if (e.clip->name != name) continue;
        // Binding is done once per entry, at its first play, and reused on every replay.
        if (!e.bound) {
            e.binding.Bind(e.clip, object(), Describe());
            e.bound = true;
        }
        current_ = static_cast<int>(i);
        playback_.Start(e.clip);
        return;
    }
    std::string known;
    for (const Entry& e : entries_) known += (known.empty() ? "" : ", ") + e.clip->name;
    Log::Warning(Describe(), ": no clip named \"", name, "\" (it has: ", known.empty() ? "none" : known, ")");
}

void ClipPlayer::Stop() {
    playback_.Stop();
    current_ = -1;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return playback_.playing() && playback_.clip()->name == name;
}

// A clip that ran to its end is still named here, since only Stop lets go of it.
std::string ClipPlayer::CurrentClipName() const {
    return playback_.clip() != nullptr ? playback_.clip()->name : std::string();
}

void ClipPlayer::OnEnable() {
    AnimatedComponent::OnEnable();
    if (playOnEnable && !defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::OnDisable() {
    AnimatedComponent::OnDisable();
    Stop();
}

void ClipPlayer::AdvanceAnimation(float scaledDelta, float unscaledDelta) {
    const float delta = ClipDelta(scaledDelta, unscaledDelta);
    if (delta <= 0.0f || current_ < 0) return;
    // The pose is written before the events fire, because a handler may call Play or Stop and so
    // change current_ and the cursor.
    if (playback_.Advance(delta, fired_)) entries_[current_].binding.Apply(playback_.time(), 1.0f);
    FireEvents(playback_, fired_);
}

void ClipPlayer::Register(ComponentFactory& factory) {
    factory.Register<ClipPlayer>("ClipPlayer")
        .Field("clips", &ClipPlayer::clips)
        .Field("defaultClip", &ClipPlayer::defaultClip)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Field("speed", &ClipPlayer::speed)
        .Field("unscaledTime", &ClipPlayer::unscaledTime)
        .Handler("Play", &ClipPlayer::Play)
        .Handler("Stop", &ClipPlayer::Stop);
}

}  // namespace Zarno
