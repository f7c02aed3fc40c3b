#pragma once

namespace Zarno {

struct Options;

// The automatic player's two runs of the zarno executable:
//   --solve LEVEL [--stars N] [--budget S] [--jobs N] [--seed N]
//       searches for a winning input, prints it as a console script (standard output) and what it
//       found (standard error); exit 0 when it found a win, 1 when not, 2 when the level cannot start;
//   --difficulty SCRIPT [--trials N] [--jobs N]
//       replays a stored solution with a person's noise and prints one JSON line: the win share, the
//       actions and the stars; exit 0 when the solution itself still wins, 1 when not, 2 on a bad script.
class SolverCommands {
public:
    static int Solve(const Options& options);
    static int Difficulty(const Options& options);
    // The cores this process may run on (taskset and cgroups included).
    static int AvailableCores();
};

}  // namespace Zarno
