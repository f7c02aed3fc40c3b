#pragma once

#include <cstdlib>
#include <string>

namespace Zarno::Test {

// Sets SDL's audio driver (SDL_AUDIODRIVER) for one test and puts the previous one back: "dummy" is
// SDL's silent card that always opens, a name that does not exist a machine without a sound card.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        const char* previous = std::getenv("SDL_AUDIODRIVER");
        had_ = previous != nullptr;
        if (had_) saved_ = previous;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (had_) {
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    bool had_ = false;
    std::string saved_;
};

}  // namespace Zarno::Test
