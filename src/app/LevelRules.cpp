#include "app/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

#include "level/ZarnoCoin.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoStar.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Zarno {
namespace {

// How far around the arena's solid pieces the border is looked for, and how densely (metres).
constexpr float kMargin = 3.0f;
constexpr float kSpacing = 0.5f;
// A ball that falls this far without meeting anything falls for ever.
constexpr float kFall = 200.0f;

struct Bounds {
    Vec3 lo{1e9f};
    Vec3 hi{-1e9f};
    bool Empty() const { return lo.x > hi.x; }
};

// The box that holds every solid collider's object (its position ± half its scale: the arena's pieces
// are unit boxes scaled to size).
Bounds SolidBounds(Engine& engine) {
    Bounds b;
    for (Collider* c : engine.FindAll<Collider>()) {
        if (c->isTrigger) continue;
        const GameObject& o = c->object();
        const Vec3 half = glm::abs(o.lossyScale()) * 0.5f;
        b.lo = glm::min(b.lo, o.position() - half);
        b.hi = glm::max(b.hi, o.position() + half);
    }
    return b;
}

// What a ball let go above (x, z) lands on first: something solid or a border (true), or nothing.
bool Caught(PhysicsWorld& physics, float x, float z, float top) {
    Vec3 from(x, top, z);
    for (int hops = 0; hops < 32; ++hops) {
        RaycastHit hit;
        if (!physics.Raycast(from, Vec3(0.0f, -1.0f, 0.0f), kFall, hit, true)) return false;
        const auto* collider = dynamic_cast<const Collider*>(hit.collider.Get());
        GameObject* object = hit.object.Get();
        if (collider == nullptr || !collider->isTrigger) return true;
        if (object != nullptr && object->CompareTag("Borders")) return true;
        // Another trigger (a coin, the goal, a hint's zone): the ball falls through it.
        from = hit.point - Vec3(0.0f, 0.01f, 0.0f);
    }
    return true;
}

std::string At(float x, float z) {
    char text[64];
    std::snprintf(text, sizeof text, "x %.1f, z %.1f", x, z);
    return text;
}

}  // namespace

bool LevelRules::IsLevel(const std::string& scene) {
    // Level_<theme>_NNN or Level_<theme>_NNN_bonus: a theme word of small letters, three digits or more.
    std::string_view rest = scene;
    if (!rest.starts_with("Level_")) return false;
    rest.remove_prefix(6);
    if (rest.ends_with("_bonus")) rest.remove_suffix(6);
    const std::size_t cut = rest.find('_');
    if (cut == 0 || cut == std::string_view::npos) return false;
    const std::string_view theme = rest.substr(0, cut), number = rest.substr(cut + 1);
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return std::all_of(theme.begin(), theme.end(), lower) && number.size() >= 3 &&
           std::all_of(number.begin(), number.end(), digit);
}

void LevelRules::Check(Engine& engine, const std::string& scene, const std::string& file,
                       std::vector<std::string>& problems) {
    engine.LoadScene(scene);
    engine.RunFrame();
    if (engine.activeScene().name() != scene) return;  // a scene that does not load is reported already
    const std::string where = file + ": ";

    const std::vector<Fendrik::ZarnoGoal*> goals = engine.FindAll<Fendrik::ZarnoGoal>();
    if (goals.size() != 1)
        problems.push_back(where + "has " + std::to_string(goals.size()) + " goals; a level has exactly one");

    std::map<int, std::string> coinAt;
    for (Fendrik::ZarnoCoin* coin : engine.FindAll<Fendrik::ZarnoCoin>()) {
        const std::string path = coin->object().Path();
        if (!coin->object().CompareTag("Coin"))
            problems.push_back(where + path + ": a coin not tagged \"Coin\"");
        const auto [it, fresh] = coinAt.emplace(coin->index, path);
        if (!fresh) {
            problems.push_back(where + path + ": coin index " + std::to_string(coin->index) + " is " +
                               it->second + "'s too (each coin's index is its place in the level's record)");
        }
    }
    for (Fendrik::ZarnoStar* star : engine.FindAll<Fendrik::ZarnoStar>()) {
        if (!star->object().CompareTag("Star"))
            problems.push_back(where + star->object().Path() + ": a star not tagged \"Star\"");
    }

    PhysicsWorld* physics = engine.GetSystem<PhysicsWorld>();
    const Bounds solid = SolidBounds(engine);
    if (physics == nullptr || solid.Empty()) return;
    physics->Flush();
    int open = 0;
    std::string first;
    const float top = solid.hi.y + 5.0f;
    for (float x = solid.lo.x - kMargin; x <= solid.hi.x + kMargin; x += kSpacing) {
        for (float z = solid.lo.z - kMargin; z <= solid.hi.z + kMargin; z += kSpacing) {
            if (Caught(*physics, x, z, top)) continue;
            if (open++ == 0) first = At(x, z);
        }
    }
    if (open > 0) {
        problems.push_back(where + "a ball off the arena at " + first +
                           " falls for ever: no \"Borders\" trigger under it" +
                           (open > 1 ? " (and under " + std::to_string(open - 1) + " more points)" : ""));
    }
}

}  // namespace Zarno
