#pragma once

#include <memory>
#include <string>

namespace Zarno {

// A decoded sound, shared by every source that plays it. `native` is the device's own form of the
// samples (an SDL_mixer chunk), or empty on the null device.
class AudioClip {
public:
    std::string path;       // asset path ("audio/button.wav")
    std::string name;       // file stem ("button"): how logs and the sounds list name it
    double duration = 0.0;  // seconds; 0 when the device could not tell
    std::shared_ptr<void> native;
};

}  // namespace Zarno
