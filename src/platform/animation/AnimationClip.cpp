/*
 * Gives a track's value at a time by holding the end keys outside their range and stepping or
 * blending between two neighbours inside it.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/core/Math.h"

namespace Zarno {

TrackValue ClipTrack::Sample(float time) const {
    if (keys.empty()) return TrackValue{};
    if (time <= keys.front().time) return keys.front().value;
    // Also ensures that the search below finds a key, so `next` is not end().
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it exists because time > keys.front().time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    if (interpolation == Interpolation::Step || target == TrackProperty::Active) return a.value;
    const float span = b.time - a.time;
    // Keys at 1 s and 3 s give w = 0.25 at 1.5 s.
    const float w = span > 0.0f ? (time - a.time) / span : 1.0f;
    if (target == TrackProperty::Rotation && dimension == 4) {
        // The constructor takes w first, while keys store it last.
        const Quat qa(a.value[3], a.value[0], a.value[1], a.value[2]);
        const Quat qb(b.value[3], b.value[0], b.value[1], b.value[2]);
        const Quat q = glm::normalize(glm::slerp(qa, qb, w));
        return TrackValue{q.x, q.y, q.z, q.w};
    }
    TrackValue out{};
    // Channels from `dimension` up stay 0.
    for (int i = 0; i < dimension; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * w;
    return out;
}

}  // namespace Zarno
