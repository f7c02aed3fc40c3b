/*
 * Runs one headless game of a level and lets a caller play it through console lines and look at
 * its state. The constructor loads the scene and settles started_, which the other methods check
 * before they use the scene. View copies the state into a plain snapshot, and the distance methods
 * work on the positions in such a snapshot, so a caller takes a new one after each Command that
 * may have moved the ball.
 */
#include "solver/RolloutGame.h"

#include <algorithm>
#include <cstdio>

#include "app/Application.h"
#include "app/Options.h"
#include "level/LevelScene.h"
#include "level/ZarnoCoin.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoStar.h"
#include "platform/core/Engine.h"
#include "platform/navigation/NavPath.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/RigidBody.h"
#include "play/ZarnoPlayer.h"
#include "progress/ZarnoDataManager.h"

namespace Zarno {
namespace {

// Turns the setup into the options of a windowless game. The fixed choices for cloud, ads and
// notifications keep outside services out of the play; seedSet goes with seed to mark it as given.
Options OptionsFor(const RolloutSetup& setup) {
    Options o;
    o.headless = true;
    o.level = setup.level;
    o.seed = setup.seed;
    o.seedSet = true;
    o.frameTime = setup.frameTime;
    o.width = setup.width;
    o.height = setup.height;
    o.assetsDir = setup.assetsDir;
    o.dataDir = setup.dataDir.string();
    o.cloud = "none";
    o.ads = "fake";
    o.notifications = "fake";
    return o;
}

}  // namespace

// Builds the first line of a script, with the flags that recreate this setup. Frame time and size
// are written only when they differ from 1/60 s and 540x960, so these values must match the
// program's own defaults. The data folder is left to a placeholder, as the one used here belongs
// to this run.
std::string RolloutSetup::FlagsLine() const {
    std::string line = "#! --level " + level + " --data-dir @tmpdir --seed " + std::to_string(seed) +
                       " --cloud none --ads fake";
    if (!assetsDir.empty()) line += " --assets " + assetsDir;
    if (frameTime != 1.0f / 60.0f) {
        char dt[32];
        // Nine significant digits bring a float back exactly: 1/120 is written as 0.00833333377,
        // where std::to_string would cut it to 0.008333 and the replay would drift.
        std::snprintf(dt, sizeof dt, "%.9g", static_cast<double>(frameTime));
        line += std::string(" --dt ") + dt;
    }
    if (width != 540 || height != 960)
        line += " --size " + std::to_string(width) + "x" + std::to_string(height);
    return line;
}

RolloutGame::RolloutGame(const RolloutSetup& setup)
    : app_(std::make_unique<Application>(OptionsFor(setup), SharedCaches{setup.navigation})) {
    // Loading alone is not enough: if another scene than the wanted one ends up active, the game
    // counts as not started.
    started_ = app_->LoadStartScene() && app_->engine().activeScene().name() == setup.level;
}

// Defined here, where Application is a complete type, which unique_ptr needs in order to delete
// it.
RolloutGame::~RolloutGame() = default;

std::string RolloutGame::Command(const std::string& line) {
    if (!started_) {
        lastOk_ = false;
        return R"({"ok":false,"error":"the game did not start"})";
    }
    const std::optional<std::string> answer = app_->console().Execute(line);
    // Success is read from the text of the answer, so the console has to write "ok":true without a
    // space. No answer at all counts as failure and is returned as an empty string.
    lastOk_ = answer && answer->find("\"ok\":true") != std::string::npos;
    return answer.value_or("");
}

Engine& RolloutGame::engine() {
    return app_->engine();
}

// Until the game has started and both the level and the player exist, the view comes back with its
// defaults and ready unset, so callers must check ready before they use positions.
LevelView RolloutGame::View() const {
    LevelView view;
    if (!started_) return view;
    Engine& engine = app_->engine();
    const Fendrik::LevelScene* level = Fendrik::LevelScene::Instance(engine);
    const Fendrik::ZarnoPlayer* player = engine.FindFirst<Fendrik::ZarnoPlayer>();
    if (level == nullptr || player == nullptr) return view;
    view.ready = true;
    view.playing = level->gamePlaying;
    view.won = level->levelWon;
    view.hudStars = level->currentStars;
    // After a win the count comes from the level's stored data, when there is any; before that,
    // from the running count, which hudStars gives in both cases.
    view.stars =
        level->levelWon && level->levelData != nullptr ? level->levelData->eatStars : level->currentStars;
    view.coins = level->currentCoins;
    view.ballStatus = static_cast<int>(player->status);
    view.ball = player->object().position();
    if (const auto* body = player->object().GetComponent<RigidBody>()) view.ballVelocity = body->Velocity();
    if (const auto* goal = engine.FindFirst<Fendrik::ZarnoGoal>()) view.goal = goal->object().position();
    for (const Fendrik::ZarnoStar* star : engine.FindAll<Fendrik::ZarnoStar>())
        view.starsLeft.push_back(star->object().position());
    // coinsLeft adds up values while coinsAt has one entry per coin: three coins worth 5 each give
    // 15 and three positions.
    for (const Fendrik::ZarnoCoin* coin : engine.FindAll<Fendrik::ZarnoCoin>()) {
        view.coinsLeft += coin->value;
        view.coinsAt.push_back(coin->object().position());
    }
    return view;
}

float RolloutGame::DistanceToGoal(const LevelView& view) const {
    return Distance(view.ball, view.goal);
}

// Without points the result is 0 and the leg a zero vector, which callers read as nothing left.
// The test for i == 0 lets the first point replace that starting 0, which no real distance could
// undercut. Each point costs one path query.
float RolloutGame::DistanceToNearest(const LevelView& view, const std::vector<Vec3>& points,
                                     Vec3* leg) const {
    float nearest = 0.0f;
    if (leg != nullptr) *leg = Vec3(0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec3 first(0.0f);
        const float d = Distance(view.ball, points[i], &first);
        if (i == 0 || d < nearest) {
            nearest = d;
            if (leg != nullptr) *leg = first;
        }
    }
    return nearest;
}

Vec3 RolloutGame::FirstLegToGoal(const LevelView& view) const {
    Vec3 leg(0.0f);
    Distance(view.ball, view.goal, &leg);
    return leg;
}

namespace {

// The direction along the ground with length 1, or a zero vector when the points lie practically
// above each other, where dividing would blow up.
Vec3 Flat(const Vec3& v) {
    const Vec3 f(v.x, 0.0f, v.z);
    const float n = glm::length(f);
    return n > 1e-4f ? f / n : Vec3(0.0f);
}

}  // namespace

// Length of the way along the navigation mesh plus the straight gap from its last corner to the
// target: a path of 6 m that ends 1.5 m short counts as 7.5 m. The straight line's direction is
// stored in leg first, so each early return leaves a usable one.
float RolloutGame::Distance(const Vec3& from, const Vec3& to, Vec3* leg) const {
    const float straight = glm::distance(from, to);
    if (leg != nullptr) *leg = Flat(to - from);
    const NavigationSystem* nav = started_ ? app_->engine().GetSystem<NavigationSystem>() : nullptr;
    if (nav == nullptr) return straight;
    NavPath path;
    const NavStatus status = nav->CalculatePath(from, to, path);
    if (!status.ok() || path.corners.size() < 2) return straight;
    // The first corner beyond the ball gives the way's first stretch (around a wall, onto a bridge).
    if (leg != nullptr) {
        // Corner 0 is the start of the path. Corners within 0.3 m of the ball are passed over,
        // since so short a stretch says little about the direction: with corners 0.1 m and 2 m
        // away the second one counts. If none is far enough, the straight direction stays.
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Vec3 d = Flat(path.corners[i] - from);
            if (glm::length(Vec3(path.corners[i].x - from.x, 0.0f, path.corners[i].z - from.z)) > 0.3f) {
                *leg = d;
                break;
            }
        }
    }
    // A partial path ends short of its end: the rest is counted in a straight line.
    return path.Length() + glm::distance(path.corners.back(), to);
}

// Name under which the level's record is kept, built from theme and level number with nothing
// between them: theme "Ice" and level 12 give level_data_Ice12. Bonus levels, and games where the
// level, the data manager or the theme is absent, give an empty string.
std::string RolloutGame::RecordKey() const {
    if (!started_) return "";
    Engine& engine = app_->engine();
    const Fendrik::LevelScene* level = Fendrik::LevelScene::Instance(engine);
    Fendrik::ZarnoDataManager* data = Fendrik::ZarnoDataManager::Instance(engine);
    if (level == nullptr || level->isBonusLevel || data == nullptr) return "";
    const Fendrik::ThemeData* theme = data->CurrentTheme();
    if (theme == nullptr) return "";
    return "level_data_" + theme->name + std::to_string(data->SelectedLevel);
}

}  // namespace Zarno
