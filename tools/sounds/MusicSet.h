#pragma once

#include <string>
#include <vector>

#include "MusicMastering.h"

namespace Zarno::Sounds {

// One music loop: its file name (music/<name>.ogg), its mood, and its length in bars of four beats.
struct MusicRecipe {
    std::string name;
    std::string description;
    float bpm = 120.0f;
    int bars = 16;
    MusicMasteringSettings mastering;

    // The loop's length, seconds and sample frames (44.1 kHz).
    double Seconds() const { return bars * 4.0 * 60.0 / bpm; }
    std::size_t Frames() const;
};

// The menu loop and one loop per theme, in a stable order.
const std::vector<MusicRecipe>& MusicSet();

// The finished loop: interleaved stereo at 44.1 kHz, exactly Frames() long, its end running on into
// its start. The same on every run.
std::vector<float> RenderMusic(const MusicRecipe& recipe);

}  // namespace Zarno::Sounds
