/*
 * Measures elapsed seconds on the monotonic steady clock, so realStart_ must be a reading of that
 * clock too.
 */
#include "platform/core/Time.h"

#include <chrono>

namespace Zarno {

double Time::RealTime() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count() - realStart_;
}

}  // namespace Zarno
