#pragma once

#include <string>
#include <vector>

#include "Mastering.h"

namespace Zarno::Sounds {

// One sound of the game's set: its file name (without ".wav") and how it sounds.
struct SoundRecipe {
    std::string name;
    std::string description;
    float seconds = 0.5f;
    MasteringSettings mastering;
};

// The game's sounds, in a stable order.
const std::vector<SoundRecipe>& SoundSet();

// The finished samples of one sound (44.1 kHz mono, peak at the ceiling). The same on every run.
std::vector<float> Render(const SoundRecipe& recipe);

}  // namespace Zarno::Sounds
