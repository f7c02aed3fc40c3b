// Every shipped level played headless as a player would play it (its stored win, tests/levels/<level>.zs),
// for the two budgets of a level: its frames of play (logic, physics, navigation and animation; there
// is no renderer) and its load. Figures are absolute wall-clock times on this machine.
//   Play/<level>   the stored win from the level's start: worst_ms is the slowest frame of play, mean_ms
//                  the mean frame (goal: the worst frame of the heaviest level ≤ 1 ms); worst_frame is
//                  the slowest frame's number since the game started
//   Load/<level>   switching to the level from another one: its scene built, its navigation mesh made
//                  by Recast and its first frame (goal ≤ 50 ms)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "solver/RolloutGame.h"
#include "solver/RolloutPool.h"
#include "solver/SolutionScript.h"

namespace {

using namespace Zarno;

const std::filesystem::path kSource = ZARNO_BENCH_SOURCE;

struct Quiet {
    Quiet() { Log::SetEchoToStderr(false); }
} quiet;

std::vector<SolutionScript> Solutions() {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(kSource / "tests" / "levels"))
        if (e.path().extension() == ".zs") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<SolutionScript> out;
    for (const auto& f : files) {
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        SolutionScript s;
        std::string error;
        if (SolutionScript::Read(text.str(), s, error)) out.push_back(std::move(s));
    }
    return out;
}

const std::vector<SolutionScript>& AllSolutions() {
    static const std::vector<SolutionScript> solutions = Solutions();
    return solutions;
}

std::filesystem::path FreshDir() {
    const std::filesystem::path dir = RolloutPool::DefaultScratch() / "zarno-bench-levels";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void Play(benchmark::State& state) {
    const SolutionScript& solution = AllSolutions().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(solution.setup.level);
    double worst = 0.0, playedMs = 0.0;
    long frames = 0, worstFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RolloutSetup setup = solution.setup;
        setup.dataDir = FreshDir();
        RolloutGame game(setup);
        game.Command("framestats reset");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& line : solution.lines) game.Command(line);
        playedMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        const nlohmann::json stats = nlohmann::json::parse(game.Command("framestats"), nullptr, false);
        if (!stats.is_discarded() && stats.contains("value")) {
            const double maxMs = stats["value"].value("maxMs", 0.0);
            if (maxMs > worst) {
                worst = maxMs;
                worstFrame = stats["value"].value("maxFrame", 0L);
            }
            frames += stats["value"].value("frames", 0L);
        }
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
    state.counters["worst_frame"] = static_cast<double>(worstFrame);
    state.counters["frames"] =
        static_cast<double>(frames) / std::max<double>(1.0, static_cast<double>(state.iterations()));
    // The mean frame: the replay's time (its console lines add next to nothing) over its frames.
    state.counters["mean_ms"] = frames > 0 ? playedMs / static_cast<double>(frames) : 0.0;
}

void Load(benchmark::State& state) {
    const SolutionScript& solution = AllSolutions().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(solution.setup.level);
    // Started in another level, so that the switch builds this one's mesh afresh.
    const std::string other =
        solution.setup.level == "Level_meadow_001" ? "Level_meadow_002" : "Level_meadow_001";
    for (auto _ : state) {
        state.PauseTiming();
        RolloutSetup setup = solution.setup;
        setup.level = other;
        setup.dataDir = FreshDir();
        RolloutGame game(setup);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.Command("load " + solution.setup.level));
    }
}

void Register() {
    const int n = static_cast<int>(AllSolutions().size());
    benchmark::RegisterBenchmark("Play", Play)
        ->DenseRange(0, n - 1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Load", Load)
        ->DenseRange(0, n - 1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

const bool registered = (Register(), true);

}  // namespace
