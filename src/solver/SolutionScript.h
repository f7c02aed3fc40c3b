#pragma once

#include <string>
#include <vector>

#include "solver/Rollout.h"

namespace Zarno {

// A level's stored solution: a console script of tests/e2e's form (flags on the first line, then the
// lines that play the level from its start, then what the end must show: the win, the stars and the
// stored record).
struct SolutionScript {
    RolloutSetup setup;
    std::vector<std::string> lines;  // comments included
    std::string header;              // a comment line saying how the solution was found

    // The script's text: the flags line, the header, the lines, and expectations for `result`.
    static std::string Write(const RolloutSetup& setup, const std::string& header,
                             const RolloutResult& result);

    // Reads a script back: the setup from its flags line (--level, --seed, --dt, --size, --assets) and
    // every line after it that is not an expectation. False with `error` set for a script that does not
    // start a level.
    static bool Read(const std::string& text, SolutionScript& out, std::string& error);
};

}  // namespace Zarno
