#pragma once

namespace Zarno {
class Engine;
}

namespace Fendrik {

// The free-coins interval in minutes, from the remote setting "ns_game_free_coin_min", read each time
// it is needed. A server value below 0 would make the reward available before it was granted and a
// reminder fire in the past; it counts as 0, which is logged once per run.
class FreeCoinsInterval {
public:
    static int Minutes(Zarno::Engine& engine);
};

}  // namespace Fendrik
