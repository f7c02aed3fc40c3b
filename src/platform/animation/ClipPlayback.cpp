/*
 * Moves a time cursor through one clip and gathers the events it passes. Start arms the first
 * pass; Advance cuts each step at the clip's end into stretches and has Collect pick the events of
 * each one. The gathered pointers lead into the clip's own event list, so they last only as long
 * as the clip does.
 */
#include "platform/animation/ClipPlayback.h"

#include <cmath>

namespace Zarno {

void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    time_ = 0.0f;
    fresh_ = clip_ != nullptr;
    finished_ = false;
    passes_ = 0;
    ++generation_;
}

void ClipPlayback::Stop() {
    clip_.reset();
    fresh_ = false;
    finished_ = false;
    ++generation_;
}

void ClipPlayback::Collect(float from, float to, bool includeFrom,
                           std::vector<const ClipEvent*>& fired) const {
    for (const ClipEvent& e : clip_->events) {
        // Stopping here relies on the events being sorted by time.
        if (e.time > to) break;
        // The start is normally left out, because the previous step ended there and already fired
        // its events.
        if (e.time > from || (includeFrom && e.time >= from)) fired.push_back(&e);
    }
}

bool ClipPlayback::Advance(float delta, std::vector<const ClipEvent*>& fired) {
    // Written as a negated comparison so that a NaN delta is turned away too.
    if (clip_ == nullptr || finished_ || !(delta > 0.0f)) return false;
    const float length = clip_->length;
    float from = time_;
    bool includeFrom = fresh_;
    fresh_ = false;
    if (length <= 0.0f) {
        // Nothing to move through: the pose holds, the events at 0 fire once.
        if (includeFrom) Collect(0.0f, 0.0f, true, fired);
        finished_ = !clip_->loop;
        return includeFrom;
    }
    double to = static_cast<double>(time_) + static_cast<double>(delta);
    for (int pass = 0;; ++pass) {
        if (to < static_cast<double>(length)) {
            Collect(from, static_cast<float>(to), includeFrom, fired);
            time_ = static_cast<float>(to);
            return true;
        }
        // With length 0.25, time 0.2 and delta 0.1, this takes (0.2, 0.25]; the remaining 0.05
        // then takes [0, 0.05] in the next pass.
        Collect(from, length, includeFrom, fired);
        ++passes_;
        if (!clip_->loop) {
            time_ = length;
            finished_ = true;
            return true;
        }
        to -= static_cast<double>(length);
        // At the pass limit the whole passes still left are dropped and only the position within a
        // pass is kept.
        if (pass + 1 >= kMaxPassesPerStep) to = std::fmod(to, static_cast<double>(length));
        from = 0.0f;
        includeFrom = true;
        if (pass + 1 >= kMaxPassesPerStep) {
            Collect(0.0f, static_cast<float>(to), true, fired);
            time_ = static_cast<float>(to);
            return true;
        }
    }
}

}  // namespace Zarno
