#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedComponent.h"
#include "platform/animation/ClipBinding.h"
#include "platform/core/References.h"

namespace Zarno {

class ComponentFactory;

// Plays named clips on its object, one at a time, with no controller: dialogs, rewards and pop-ins.
// Clips are named by their file's "name" (else the file stem). When the object is shown (the component
// is enabled on an active object) the default clip plays from the start, if one is set and
// playOnEnable; hiding it stops playback and leaves the pose as it is.
class ClipPlayer : public AnimatedComponent {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    std::vector<AssetRef> clips;
    std::string defaultClip;
    bool playOnEnable = true;

    // Plays the named clip from its start (again, if it is already playing). An unknown name is logged
    // and changes nothing.
    void Play(const std::string& name);
    void Stop();
    // Some clip is playing and has not reached its end (a looping clip plays until stopped).
    bool IsPlaying() const { return playback_.playing(); }
    bool IsPlaying(std::string_view name) const;
    std::string CurrentClipName() const;
    void SetDefaultClip(std::string name) { defaultClip = std::move(name); }
    // The names of the clips that could be read.
    std::vector<std::string> ClipNames();

    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float scaledDelta, float unscaledDelta) override;

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        ClipBinding binding;
        bool bound = false;
    };
    void EnsureLoaded();

    std::vector<Entry> entries_;
    bool loaded_ = false;
    ClipPlayback playback_;
    int current_ = -1;
};

}  // namespace Zarno
