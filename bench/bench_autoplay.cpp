// How fast the automatic player plays: games of the real game, headless, in this process (no renderer,
// no audio device, a fresh store per game), each from the level's start. Figures are absolute: the
// counter x_realtime is simulated seconds of play per wall-clock second on one core (a game's start,
// scene build and navigation mesh included), which decides how many games a search can afford.
//   Solution/<level>    the level's stored solution (tests/levels/<level>.zs), replayed to its win
//   TenMonsters         Level_meadow_004 with ten grunts placed along it, the ball flicked toward them,
//                       ten seconds of play (their logic, animation, crowd and physics)
//   Start/sharedMeshes  a game's fixed cost: the engine, the managers, the level's scene and its mesh
//                       (built by Recast, or 1: made from the tile an earlier game of the process built)
//   SideBySide/jobs:N   the solutions played by N workers at once: x_realtime per worker
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/ZarnoEnemy.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/navigation/NavBuildMemory.h"
#include "solver/Rollout.h"
#include "solver/RolloutPool.h"
#include "solver/SolutionScript.h"

namespace {

using namespace Zarno;

const std::filesystem::path kSource = ZARNO_BENCH_SOURCE;
const char* const kLevels[] = {"Level_meadow_001", "Level_meadow_002", "Level_meadow_003",
                               "Level_meadow_004", "Level_meadow_005", "Level_meadow_005_bonus"};

struct Quiet {
    Quiet() { Log::SetEchoToStderr(false); }
} quiet;

SolutionScript LoadSolution(const std::string& level) {
    std::ifstream in(kSource / "tests" / "levels" / (level + ".zs"));
    std::stringstream text;
    text << in.rdbuf();
    SolutionScript s;
    std::string error;
    if (!SolutionScript::Read(text.str(), s, error)) s.setup.level = level;
    return s;
}

std::filesystem::path Scratch(const char* name) {
    const std::filesystem::path dir = RolloutPool::DefaultScratch() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Frames of play in a solution's lines (every frames command and each gesture's own frames).
int FramesIn(const std::vector<std::string>& lines) {
    int frames = 0;
    for (const std::string& line : lines) {
        int n = 0;
        double a, b, c, d;
        if (std::sscanf(line.c_str(), "frames %d", &n) == 1)
            frames += n;
        else if (std::sscanf(line.c_str(), "drag %lf %lf %lf %lf %d", &a, &b, &c, &d, &n) == 5)
            frames += n + 2;
        else if (line.rfind("tap ", 0) == 0 || line.rfind("click ", 0) == 0)
            frames += 2;
    }
    return frames;
}

void SolutionCounted(benchmark::State& state) {
    const SolutionScript solution = LoadSolution(kLevels[state.range(0)]);
    state.SetLabel(solution.setup.level);
    RolloutSetup setup = solution.setup;
    setup.navigation = std::make_shared<NavBuildMemory>();  // as the solver plays: meshes built once
    const double seconds = FramesIn(solution.lines) * setup.frameTime;
    bool won = true;
    for (auto _ : state) {
        setup.dataDir = Scratch("zarno-bench-autoplay");
        won = PlayLines(setup, solution.lines).won && won;
    }
    if (!won) state.SkipWithError("the stored solution does not win");
    state.counters["x_realtime"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["play_s"] = seconds;
}
BENCHMARK(SolutionCounted)->Name("Solution")->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

void TenMonsters(benchmark::State& state) {
    RolloutSetup setup;
    setup.level = "Level_meadow_004";
    setup.navigation = std::make_shared<NavBuildMemory>();
    constexpr int kFrames = 600;
    int monsters = 0;
    for (auto _ : state) {
        setup.dataDir = Scratch("zarno-bench-autoplay");
        RolloutGame game(setup);
        Engine& engine = game.engine();
        auto* loader = dynamic_cast<SceneFileLoader*>(engine.sceneLoader());
        if (loader == nullptr) {
            state.SkipWithError("no scene files");
            return;
        }
        const TemplateRef grunt = loader->Template("templates/monsters/Grunt.json");
        for (int i = 0; i < 10; ++i) {
            GameObject* m = engine.Instantiate(grunt);
            if (m != nullptr) m->SetPosition(Vec3((i % 2 == 0 ? -3.0f : 3.0f), 0.0f, 4.0f + 3.0f * (i / 2)));
        }
        game.Command("frames 2");
        game.Command("click Canvas/startMenu/panel/play");
        game.Command("frames 30");
        game.Command("drag 270 300 270 640 3");
        game.Command("frames " + std::to_string(kFrames));
        monsters = static_cast<int>(engine.FindAll<Fendrik::ZarnoEnemy>().size());
    }
    state.counters["monsters"] = monsters;
    state.counters["x_realtime"] = benchmark::Counter((kFrames + 37) * setup.frameTime * state.iterations(),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(TenMonsters)->Unit(benchmark::kMillisecond)->UseRealTime();

void Start(benchmark::State& state) {
    RolloutSetup setup;
    setup.level = "Level_meadow_004";
    if (state.range(0) != 0) setup.navigation = std::make_shared<NavBuildMemory>();
    for (auto _ : state) {
        setup.dataDir = Scratch("zarno-bench-autoplay");
        RolloutGame game(setup);
        benchmark::DoNotOptimize(game.started());
    }
}
BENCHMARK(Start)->ArgName("sharedMeshes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void SideBySide(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    std::vector<SolutionScript> solutions;
    double seconds = 0.0;
    for (const char* level : kLevels) {
        solutions.push_back(LoadSolution(level));
        seconds += FramesIn(solutions.back().lines) * solutions.back().setup.frameTime;
    }
    RolloutPool pool(jobs, RolloutPool::DefaultScratch());
    auto meshes = std::make_shared<NavBuildMemory>();
    for (SolutionScript& s : solutions) s.setup.navigation = meshes;
    constexpr int kRounds = 4;  // every solution this many times per iteration
    for (auto _ : state) {
        pool.ForEach(solutions.size() * kRounds, [&](std::size_t i, const std::filesystem::path& dir) {
            RolloutSetup setup = solutions[i % solutions.size()].setup;
            setup.dataDir = dir;
            benchmark::DoNotOptimize(PlayLines(setup, solutions[i % solutions.size()].lines).won);
        });
    }
    state.counters["x_realtime"] =
        benchmark::Counter(seconds * kRounds * state.iterations() / jobs, benchmark::Counter::kIsRate);
}
BENCHMARK(SideBySide)->ArgName("jobs")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
