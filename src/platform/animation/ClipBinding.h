#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Handle.h"

namespace Zarno {

class GameObject;
struct FieldInfo;

// A clip's tracks resolved against one object tree: each track's target object and, for field tracks,
// the component and its field description. Objects or components destroyed later are skipped quietly.
class ClipBinding {
public:
    // Resolves every track under `root`. A track whose object, component or field is missing, or whose
    // keys do not fit the field's kind, is logged once here (naming `owner` and the clip) and left out.
    void Bind(std::shared_ptr<const AnimationClip> clip, GameObject& root, const std::string& owner);
    const AnimationClip* clip() const { return clip_.get(); }
    std::size_t boundTracks() const { return bound_.size(); }

    // Remembers the present value of every bound property, as the start of a cross-fade.
    void CaptureCurrent();
    // Writes the pose at `time` (seconds). `weight` in [0, 1] blends from the captured values (1: the
    // clip alone). Rotations blend along the shorter arc; the active flag switches without blending.
    void Apply(float time, float weight);

private:
    struct Bound {
        const ClipTrack* track = nullptr;
        ObjectHandle object;
        Handle<Component> component;
        const FieldInfo* field = nullptr;
        TrackValue from{};  // captured value, in the track's own representation (rotations as x, y, z, w)
    };

    static bool Read(const Bound& b, TrackValue& out);
    static void Write(const Bound& b, const TrackValue& value);

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Bound> bound_;
};

}  // namespace Zarno
