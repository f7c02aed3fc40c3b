#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace Zarno {

// The time cursor of one playing clip, and which of its events a step of time passes.
//
// A pass runs from 0 to the clip's length. Every event fires exactly once per pass: an event at 0 when
// the pass begins, any other when the cursor reaches or passes its time, however long the step. A
// looping clip wraps into its next pass within the same step (an event at the length and one at 0 both
// fire at the wrap); a step that would cover more than kMaxPassesPerStep passes of a very short clip
// fires the events of that many and skips the rest. A clip that does not loop stops at its length.
// A looping clip of length 0 holds its pose and fires its events once.
class ClipPlayback {
public:
    static constexpr int kMaxPassesPerStep = 64;

    // Starts `clip` from time 0; its events at time 0 fire on the first Advance.
    void Start(std::shared_ptr<const AnimationClip> clip);
    void Stop();

    // Moves the cursor by `delta` seconds of clip time and appends the events passed, in order, to
    // `fired`. Returns true when the pose needs writing (the cursor moved or a pass has just begun).
    // A delta of 0 or less moves nothing and fires nothing.
    bool Advance(float delta, std::vector<const ClipEvent*>& fired);

    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    float time() const { return time_; }
    // Playing: started, not stopped, and (for a clip that does not loop) not yet at its end.
    bool playing() const { return clip_ != nullptr && !finished_; }
    bool finished() const { return finished_; }
    // Passes completed since Start.
    std::uint64_t passes() const { return passes_; }
    // Changes on every Start and Stop: lets event dispatch notice that a handler switched clips.
    std::uint64_t generation() const { return generation_; }

private:
    void Collect(float from, float to, bool includeFrom, std::vector<const ClipEvent*>& fired) const;

    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    bool fresh_ = false;  // the first pass has not begun yet
    bool finished_ = false;
    std::uint64_t passes_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace Zarno
