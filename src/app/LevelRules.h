#pragma once

#include <string>
#include <vector>

namespace Zarno {

class Engine;

// The rules every level must keep, checked on the level as built (templates placed, everything where
// play starts): exactly one goal; coins with distinct indices (a coin's index is its stored place in
// the level's record); stars tagged "Star" and coins tagged "Coin"; and borders that close the arena:
// a ball off the walkable ground anywhere around the arena falls into a "Borders" trigger instead of
// falling for ever.
class LevelRules {
public:
    // Whether `scene` names a level (Level_<theme>_NNN or its _bonus).
    static bool IsLevel(const std::string& scene);
    // Loads `scene` into `engine` (one frame) and appends one line per broken rule, starting with
    // `file` (the scene's file, for messages).
    static void Check(Engine& engine, const std::string& scene, const std::string& file,
                      std::vector<std::string>& problems);
};

}  // namespace Zarno
