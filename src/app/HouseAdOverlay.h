#pragma once

#include "platform/ads/AdOverlay.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/core/Engine.h"

namespace Zarno {

class Text;

// The house ad on screen: a full-screen card of the game's own, with a countdown, a close button that
// appears once the video has played (closing earlier forfeits the reward), and a click-through. Built
// from UI objects in the persistent set while the ad plays, removed when it ends.
class HouseAdOverlay : public AdOverlay {
public:
    HouseAdOverlay(Engine& engine, HouseAdsSdk& sdk) : engine_(engine), sdk_(sdk) {}

    void Begin(const std::string& title, float lengthSeconds) override;
    void SetRemaining(float seconds) override;
    void End() override;

private:
    Engine& engine_;
    HouseAdsSdk& sdk_;
    ObjectHandle root_;
    ComponentRef<Text> countdown_;
    ObjectHandle close_;
};

}  // namespace Zarno
