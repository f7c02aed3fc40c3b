#pragma once

#include <chrono>

#include "platform/cloud/CloudService.h"
#include "platform/core/EngineSystem.h"

namespace Zarno {

// In headless runs with a cloud back end that answers in process (fake, none, a local file), waits at
// the start of every frame until the remote configuration's worker has nothing left to do, so that a
// fetch lands on a frame that depends only on the inputs, not on how busy the machine is. Real network
// back ends stay asynchronous: this system is not added for them.
class LocalWorkJoin : public EngineSystem {
public:
    explicit LocalWorkJoin(CloudService& cloud) : cloud_(cloud) {}

    void FrameBegin(Engine&) override { cloud_.remoteConfig().WaitIdle(kLongest); }

    // A local answer takes milliseconds; this only bounds a back end that hangs.
    static constexpr std::chrono::milliseconds kLongest{10000};

private:
    CloudService& cloud_;
};

}  // namespace Zarno
