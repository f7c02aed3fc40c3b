#pragma once

union SDL_Event;

namespace Zarno {

// Something besides the input system that reacts to raw platform events (the window for resizes and
// full screen, the developer overlay). Called for every event, before the input system reads it.
class SdlEventListener {
public:
    virtual ~SdlEventListener() = default;
    virtual void OnSdlEvent(const SDL_Event& event) = 0;
};

}  // namespace Zarno
