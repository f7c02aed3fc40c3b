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
    std::string cloud = "none";  // none | fake | URL
    std::string ads = "house";   // none | fake | house
    std::string notifications;   // none | fake | desktop; empty: desktop in a window, fake headless
    std::string lang;
    int safeAreaBottom = 0;
    std::string screenshot;
    int frames = 0;
    bool validate = false;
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
