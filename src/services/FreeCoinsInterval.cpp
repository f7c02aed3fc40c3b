/*
 * Reads the interval through CloudStat's typed read and raises a negative number to 0.
 */
#include "services/FreeCoinsInterval.h"

#include <atomic>

#include "platform/core/Log.h"
#include "services/CloudStat.h"

namespace Fendrik {

int FreeCoinsInterval::Minutes(Zarno::Engine& engine) {
    const int minutes = CloudStat::GetValueInt(engine, CloudStat::RCKEY_NS_GAME_FREE_COIN_MIN);
    if (minutes >= 0) return minutes;
    // exchange returns the old value, so only the first caller to set the flag logs.
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true)) {
        Zarno::Log::Warning("FreeCoinsInterval: ", CloudStat::RCKEY_NS_GAME_FREE_COIN_MIN, " is ", minutes,
                            " minutes; using 0");
    }
    return 0;
}

}  // namespace Fendrik
