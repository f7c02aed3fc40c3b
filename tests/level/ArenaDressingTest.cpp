#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "level/LevelPlayFixture.h"
#include "level/ZarnoGoal.h"
#include "platform/navigation/NavigationGeometry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace Fendrik {
namespace {

using Test::LevelPlayFixture;
using Zarno::Vec3;

// The shipped levels of the first theme and its bonus level, as (level index, scene suffix).
const std::vector<std::pair<int, std::string>> kLevels = {{0, ""}, {1, ""}, {2, ""},
                                                          {3, ""}, {4, ""}, {4, "_bonus"}};

struct Box {
    Vec3 min{1e9f}, max{-1e9f};
    void Add(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool OverlapsInPlan(const Box& o, float grow) const {
        return min.x - grow < o.max.x && o.min.x < max.x + grow && min.z - grow < o.max.z &&
               o.min.z < max.z + grow;
    }
    // Whether the segment a-b passes through the box (slab test).
    bool Crosses(const Vec3& a, const Vec3& b) const {
        float t0 = 0.0f, t1 = 1.0f;
        for (int i = 0; i < 3; ++i) {
            const float d = b[i] - a[i];
            if (std::abs(d) < 1e-6f) {
                if (a[i] < min[i] || a[i] > max[i]) return false;
                continue;
            }
            float near = (min[i] - a[i]) / d, far = (max[i] - a[i]) / d;
            if (near > far) std::swap(near, far);
            t0 = std::max(t0, near);
            t1 = std::min(t1, far);
            if (t0 > t1) return false;
        }
        return true;
    }
};

// The world box round an object's unit shape (primitives fit in [-0.5, 0.5]³, the cylinder and the
// capsule are 2 high).
Box WorldBox(const Zarno::GameObject& o, float halfHeight = 0.5f) {
    Box box;
    const Zarno::Mat4 m = o.LocalToWorld();
    for (float x : {-0.5f, 0.5f})
        for (float y : {-halfHeight, halfHeight})
            for (float z : {-0.5f, 0.5f}) box.Add(Vec3(m * Zarno::Vec4(x, y, z, 1.0f)));
    return box;
}

void Walk(Zarno::GameObject* o, const std::function<void(Zarno::GameObject*)>& visit) {
    visit(o);
    for (Zarno::GameObject* c : o->children()) Walk(c, visit);
}

class ArenaDressing : public LevelPlayFixture {};

// The arena's dressing, the void and the theme's decoration only draw: nothing of them collides,
// carries a body or shapes the monsters' navigation mesh, so they cannot change how the ball plays.
TEST_F(ArenaDressing, DressingVoidAndDecorationNeitherCollideNorShapeNavigation) {
    for (const auto& [index, suffix] : kLevels) {
        SCOPED_TRACE(LevelData::SceneName("meadow", index) + suffix);
        ASSERT_NE(Open(index, suffix), nullptr);
        int drawn = 0;
        for (const char* root : {"Arena/Dressing", "Backdrop", "Decor"}) {
            Zarno::GameObject* top = At(root);
            ASSERT_NE(top, nullptr) << root;
            Walk(top, [&](Zarno::GameObject* o) {
                EXPECT_TRUE(o->GetComponents<Zarno::Collider>().empty()) << o->Path();
                EXPECT_EQ(o->GetComponent<Zarno::RigidBody>(), nullptr) << o->Path();
                EXPECT_EQ(o->GetComponent<Zarno::NavigationGeometry>(), nullptr) << o->Path();
                drawn += o->GetComponent<Zarno::MeshRenderer>() != nullptr;
            });
        }
        EXPECT_GT(drawn, 60) << "the arena is dressed and decorated";
    }
}

// Decoration stands off every playable box and rail by a metre at least, whatever its height, and
// nothing of it lies on the camera's lines of sight from its start to the ball and to the goal.
TEST_F(ArenaDressing, DecorationKeepsClearOfTheFieldAndTheCamerasView) {
    for (const auto& [index, suffix] : kLevels) {
        SCOPED_TRACE(LevelData::SceneName("meadow", index) + suffix);
        ASSERT_NE(Open(index, suffix), nullptr);
        std::vector<Box> playable;
        for (const char* tag : {"Ground", "Surroundings"})
            for (Zarno::GameObject* o : engine_.FindWithTag(tag)) playable.push_back(WorldBox(*o));
        ASSERT_GE(playable.size(), 4u);
        const Vec3 camera = engine_.FindFirst<Zarno::Camera>()->object().position();
        const Vec3 ball = Ball()->object().position();
        const Vec3 goal = engine_.FindFirst<ZarnoGoal>()->object().position() + Vec3(0, 1.3f, 0);
        int props = 0;
        Walk(At("Decor"), [&](Zarno::GameObject* o) {
            const auto* r = o->GetComponent<Zarno::MeshRenderer>();
            if (r == nullptr) return;
            ++props;
            const bool tall = r->mesh == "cylinder" || r->mesh == "capsule";
            const Box box = WorldBox(*o, tall ? 1.0f : 0.5f);
            for (const Box& p : playable) EXPECT_FALSE(box.OverlapsInPlan(p, 1.0f)) << o->Path();
            EXPECT_FALSE(box.Crosses(camera, ball)) << o->Path();
            EXPECT_FALSE(box.Crosses(camera, goal)) << o->Path();
        });
        EXPECT_GT(props, 40);
    }
}

// Coins and stars turn and bob in their looks; the trigger volumes the ball collects them by stay
// where the level put them.
TEST_F(ArenaDressing, PickUpsTurnAndBobWhileTheirTriggersStayPut) {
    ASSERT_NE(Open(0), nullptr);
    for (const char* path : {"Arena/Coin0", "Arena/Star0"}) {
        SCOPED_TRACE(path);
        Zarno::GameObject* pickUp = At(path);
        ASSERT_NE(pickUp, nullptr);
        Zarno::GameObject* look = At(std::string(path) + "/look");
        ASSERT_NE(look, nullptr);
        const Vec3 placed = pickUp->position();
        const Zarno::Quat turned = look->rotation();
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            lowest = std::min(lowest, look->position().y);
            highest = std::max(highest, look->position().y);
            EXPECT_EQ(pickUp->position(), placed);
        }
        EXPECT_GT(highest - lowest, 0.08f) << "it bobs";
        EXPECT_LT(highest - lowest, 0.4f) << "a little";
        EXPECT_GE(lowest, placed.y - 1e-3f) << "never sinking below its place";
        EXPECT_LT(std::abs(glm::dot(look->rotation(), turned)), 0.99f) << "it turns";
    }
}

}  // namespace
}  // namespace Fendrik
