#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarno {

// Command-line settings of the zarno executable.
struct Options {
    bool headless = false;
    std::string script;  // console script file, "-" for standard input, empty for none
    std::string dataDir;
    std::string assetsDir;
    std::uint64_t seed = 0;
    bool seedSet = false;
    float frameTime = 1.0f / 60.0f;  // --dt: the fixed frame time of headless runs, seconds
    int width = 540;
    int height = 960;
    std::string scene;
    // --level: start in that level as the level select would, with progress (the managers first).
    std::string level;
    std::string cloud = "none";  // none | fake | URL
    std::string ads = "house";   // none | fake | house
    std::string notifications;   // none | fake | desktop; empty: desktop in a window, fake headless
    std::string lang;
    int safeAreaBottom = 0;
    std::string screenshot;
    int frames = 0;
    bool validate = false;
    // The automatic player: --solve LEVEL searches for a winning input and prints it as a console
    // script; --difficulty SCRIPT plays a stored solution with a person's noise and prints its win share.
    std::string solve;
    std::string difficulty;
    int stars = 3;         // --stars: the star count the solver aims for
    float budget = 60.0f;  // --budget: wall-clock seconds the solver may search
    int jobs = 0;          // --jobs: games played side by side (0: one per core)
    int trials = 200;      // --trials: noisy replays of a solution
    // The desktop's user timer runs the game as a courier of one reminder: it shows the stored reminder
    // and starts the game if the player clicks it, which the game then hears as opened.
    int deliverReminder = -1;
    int openedFromReminder = -1;
    bool help = false;
};

class OptionParser {
public:
    // Parses the words after the program's name: a flag's value is the next word whatever it looks like
    // ("--seed -1" is a bad seed, not an unknown flag), and a repeated flag keeps its last value. On
    // failure returns nothing and sets `error` to a message that names the flag.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string HelpText();
};

}  // namespace Zarno
