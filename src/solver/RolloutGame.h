#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Zarno {

class Application;
class Engine;
class NavBuildMemory;

// How one game of the automatic player is started: the same flags a stored solution's script names,
// so that its replay by the real binary plays the same game.
struct RolloutSetup {
    std::string level;               // a level scene, started as the level select starts it
    std::uint64_t seed = 1;          // the game's random source (the monsters' difficulty roll)
    std::string assetsDir;           // empty: the game's own assets
    std::filesystem::path dataDir;   // a fresh, empty folder for this game's progress
    float frameTime = 1.0f / 60.0f;  // seconds
    int width = 540;
    int height = 960;
    // Meshes built by earlier games of this process, shared by all of them (none: each builds its own).
    std::shared_ptr<NavBuildMemory> navigation;

    // The script's first line: these settings as zarno flags (the data folder as @tmpdir).
    std::string FlagsLine() const;
};

// What the player can see of a level between two frames.
struct LevelView {
    bool ready = false;    // the level scene and its ball are there
    bool playing = false;  // in play (after Play, before a win or a fall)
    bool won = false;
    // The stars of the attempt: after a win those the win counted and stored (the ball may roll on
    // through a star after the goal: the HUD shows it, no record keeps it).
    int stars = 0;
    int hudStars = 0;  // the HUD's count
    int coins = 0;
    int ballStatus = 0;  // ZarnoPlayer::Status
    Vec3 ball{0.0f};
    Vec3 ballVelocity{0.0f};
    Vec3 goal{0.0f};
    std::vector<Vec3> starsLeft;  // the stars still to pick up
    int coinsLeft = 0;            // what the coins still to pick up are worth
    std::vector<Vec3> coinsAt;
};

// One headless game in this process, as `zarno --headless --level L --seed S` would run it: its own
// engine, physics world, navigation and store (in its own data folder), no renderer and no audio
// device. Nothing is shared with other games, so one can run on each worker thread.
class RolloutGame {
public:
    explicit RolloutGame(const RolloutSetup& setup);
    ~RolloutGame();
    RolloutGame(const RolloutGame&) = delete;
    RolloutGame& operator=(const RolloutGame&) = delete;

    // Whether the level loaded; a game that did not start answers every command with an error.
    bool started() const { return started_; }
    // One console line, answered as the console answers it; ok() tells whether it succeeded.
    std::string Command(const std::string& line);
    bool lastOk() const { return lastOk_; }
    // The game's engine, for tools that set up more than a script can (a benchmark's extra monsters).
    Engine& engine();
    LevelView View() const;
    // Metres from the ball to the goal along the navigation mesh when it has a path between them (the
    // way around walls and over bridges), else in a straight line.
    float DistanceToGoal(const LevelView& view) const;
    // Metres from the ball to the nearest of `points`, measured as DistanceToGoal; 0 when there is none.
    // `leg` (if given) gets the direction of the way's first stretch (world, flat, unit; zero for none).
    float DistanceToNearest(const LevelView& view, const std::vector<Vec3>& points,
                            Vec3* leg = nullptr) const;
    // The direction of the first stretch of the way from the ball to the goal (as DistanceToNearest).
    Vec3 FirstLegToGoal(const LevelView& view) const;
    // The stored record key of the level being played ("level_data_meadow2"), empty for a bonus level.
    std::string RecordKey() const;

private:
    float Distance(const Vec3& from, const Vec3& to, Vec3* leg = nullptr) const;

    std::unique_ptr<Application> app_;
    bool started_ = false;
    bool lastOk_ = false;
};

}  // namespace Zarno
