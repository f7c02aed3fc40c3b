/*
 * Runs the solver and the difficulty trials for the command line. Both turn the options or a
 * script into a game setup, give it a shared navigation memory, run games on a pool of workers and
 * map the outcome to an exit code. Results go to standard output and messages to standard error,
 * so the output can be redirected into a file as it is.
 */
#include "solver/SolverCommands.h"

#include <sched.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/Options.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavBuildMemory.h"
#include "solver/DifficultyTrials.h"
#include "solver/LevelSolver.h"
#include "solver/SolutionScript.h"

namespace Zarno {
namespace {

// A job count of zero or less means one worker for each available core.
int Jobs(const Options& options) {
    return options.jobs > 0 ? options.jobs : SolverCommands::AvailableCores();
}

// JSON's string form of a file name (only quotes and backslashes can occur in ours).
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

// Asks for the process's affinity mask first, because the hardware count ignores it: on 16 cores
// with a mask of 4 this gives 4. The fallback may report 0 when unknown, hence the floor of 1.
int SolverCommands::AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

int SolverCommands::Solve(const Options& options) {
    // The games' own log lines would drown the search's; errors are still kept in the ring.
    Log::SetEchoToStderr(false);
    LevelSolverSettings settings;
    settings.setup.level = options.solve;
    // Without a seed on the command line the game runs on seed 1.
    settings.setup.seed = options.seedSet ? options.seed : 1;
    settings.setup.assetsDir = options.assetsDir;
    settings.setup.frameTime = options.frameTime;
    settings.screen = SolverScreen{options.width, options.height};
    settings.setup.width = options.width;
    settings.setup.height = options.height;
    settings.stars = options.stars;
    settings.budgetSeconds = options.budget;
    // The search draws from the same seed as the game, so one flag sets both.
    settings.searchSeed = settings.setup.seed;
    // One memory for all games of the search, so that a mesh built by one can serve the next.
    settings.setup.navigation = std::make_shared<NavBuildMemory>();
    RolloutPool pool(Jobs(options), RolloutPool::DefaultScratch());
    LevelSolver solver(settings);
    const LevelSolverReport report =
        solver.Run(pool, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // Checked before anything is printed, so a level that cannot start leaves standard output
    // empty.
    if (!report.best.started) {
        std::fprintf(stderr, "zarno: cannot start level \"%s\" (see --level)\n", options.solve.c_str());
        return 2;
    }
    char header[400];
    // The header must stay a single line, as the script writes it behind one "#"; text beyond the
    // buffer is cut off.
    std::snprintf(
        header, sizeof header,
        "Found by the automatic player (zarno --solve %s --stars %d): %s with %d stars and %d coins in %zu "
        "actions, %.1f s of play.",
        options.solve.c_str(), options.stars, report.won ? "a win" : "no win", report.best.stars,
        report.best.coins, report.plan.size(), report.best.frames * settings.setup.frameTime);
    std::cout << SolutionScript::Write(settings.setup, header, report.best);
    // Play time over worker time: 600 s simulated in 10 s on 4 workers is 600 / 40 = 15 times real
    // time. The tiny floor prevents a division by zero.
    const double simulatedPerCore = report.simulatedSeconds / std::max(1e-9, report.seconds * pool.jobs());
    std::fprintf(
        stderr,
        "%s %s: %d of %d stars, %d coins, %zu action(s) (fewest for a win: %d; first win after %.1f s); "
        "%d games in %.1f s on %d workers, %.0f s of play (%.0f× real time per worker)\n",
        report.won ? "won" : "NOT won", options.solve.c_str(), report.best.stars, report.starsInLevel,
        report.best.coins, report.plan.size(), report.fewestActions, report.firstWinSeconds, report.rollouts,
        report.seconds, pool.jobs(), report.simulatedSeconds, simulatedPerCore);
    return report.won ? 0 : 1;
}

int SolverCommands::Difficulty(const Options& options) {
    Log::SetEchoToStderr(false);
    std::ifstream in(options.difficulty);
    if (!in) {
        std::fprintf(stderr, "zarno: cannot read %s\n", options.difficulty.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    SolutionScript solution;
    std::string error;
    if (!SolutionScript::Read(text.str(), solution, error)) {
        std::fprintf(stderr, "zarno: %s: %s\n", options.difficulty.c_str(), error.c_str());
        return 2;
    }
    // An asset folder on the command line wins over the one the script names; the rest of the
    // script's setup stays.
    if (!options.assetsDir.empty()) solution.setup.assetsDir = options.assetsDir;
    solution.setup.navigation = std::make_shared<NavBuildMemory>();
    RolloutPool pool(Jobs(options), RolloutPool::DefaultScratch());
    const DifficultyResult r = DifficultyTrials::Run(solution, options.trials, pool);
    std::printf(
        "{\"level\": %s, \"script\": %s, \"trials\": %d, \"wins\": %d, \"winShare\": %.4f, \"actions\": %d, "
        "\"stars\": %d, \"solutionWins\": %s}\n",
        Quoted(solution.setup.level).c_str(), Quoted(options.difficulty).c_str(), r.trials, r.wins,
        r.WinShare(), r.actions, r.stars, r.solutionWins ? "true" : "false");
    // The exit code tells whether the solution itself wins, not how large the share of won trials
    // is.
    return r.solutionWins ? 0 : 1;
}

}  // namespace Zarno
