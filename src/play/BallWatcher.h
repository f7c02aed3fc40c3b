#pragma once

namespace Fendrik {

// Something in a level that follows the ball (monsters, sleeping monsters): told when the level swaps
// in a new ball, so that it looks the ball up again. Watchers with a lower order hear it first.
class BallWatcher {
public:
    virtual ~BallWatcher() = default;
    virtual void OnPlayerChanged() = 0;
    // Monsters 0, sleeping monsters 1.
    virtual int BallWatcherOrder() const = 0;
};

}  // namespace Fendrik
