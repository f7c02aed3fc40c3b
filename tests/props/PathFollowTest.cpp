#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "enemies/ZarnoPathFollow.h"
#include "platform/core/SceneFileLoader.h"
#include "props/PropFixture.h"

namespace Fendrik {
namespace {

using Test::Near;
using Zarno::GameObject;
using Zarno::Vec3;

// Waypoints 1 m apart along x; the follower starts on the first.
class PropPathFollow : public Test::PropArena {
protected:
    ZarnoPathFollow* Path(int nodeCount, float speed = 3.0f) {
        ZarnoPathFollow* path = nullptr;
        Build([&] {
            GameObject* o = Object("platform");
            path = o->AddComponent<ZarnoPathFollow>();
            path->speed = speed;
            for (int i = 0; i < nodeCount; ++i)
                path->nodes.push_back(Object("node", Vec3(static_cast<float>(i), 0, 0))->handle());
        });
        return path;
    }
    // The first `count` waypoints approached, in order (fewer if 10 s pass first). Each arrival is
    // checked to be on the waypoint.
    std::vector<int> Approached(ZarnoPathFollow* path, std::size_t count) {
        std::vector<int> order{path->currentNodeId};
        for (int i = 0; i < 600 && order.size() < count; ++i) {
            const int heading = path->currentNodeId;
            Frames(1);
            if (path->currentNodeId == heading) continue;
            order.push_back(path->currentNodeId);
            const Vec3 node = path->nodes[static_cast<std::size_t>(heading)]->position();
            EXPECT_LT(glm::distance(path->object().position(), node), 1e-5f) << "arrived at " << heading;
        }
        return order;
    }
};

// Ping-pong along the list.
TEST_F(PropPathFollow, VisitsItsWaypointsBackAndForth) {
    struct Case {
        int nodes;
        std::vector<int> order;
    };
    const Case cases[] = {
        {2, {0, 1, 0, 1, 0}},
        {3, {0, 1, 2, 1, 0, 1, 2}},
        {4, {0, 1, 2, 3, 2, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodes);
        ZarnoPathFollow* path = Path(c.nodes);
        EXPECT_EQ(Approached(path, c.order.size()), c.order);
        engine_.DestroyImmediate(&path->object());
    }
}

// Each frame closes a growing share of the remaining way (the share is the timer): the follower
// starts slowly, speeds up, and arrives (within 1e-5 m) no later than the frame the timer reaches 1;
// then the timer starts again from 0 towards the next waypoint.
TEST_F(PropPathFollow, ClosesInFasterAndArrivesByTheTimeItsTimerReachesOne) {
    ZarnoPathFollow* path = Path(2);  // speed 3: the timer grows by 0.05 a frame
    Frames(1);                        // arrives at the waypoint it stands on
    ASSERT_EQ(path->currentNodeId, 1);
    GameObject& o = path->object();
    float lastStep = 0.0f;
    int frames = 0;
    while (path->currentNodeId == 1 && frames < 30) {
        const float before = o.position().x;
        Frames(1);
        ++frames;
        if (frames <= 5) {
            EXPECT_GT(o.position().x - before, lastStep) << "speeding up at frame " << frames;
        }
        lastStep = o.position().x - before;
    }
    EXPECT_LE(frames, 21) << "20 frames bring the timer to 1, the next notes the arrival";
    EXPECT_NEAR(o.position().x, 1.0f, 1e-5f);
    EXPECT_EQ(path->timer, 0.0f);
    EXPECT_FALSE(path->movingUp);
}

TEST_F(PropPathFollow, HoldsStillOutOfPlayAndResumesWithItsTimer) {
    ZarnoPathFollow* path = Path(2, 0.5f);
    Frames(10);
    const Vec3 held = path->object().position();
    const float timer = path->timer;
    ASSERT_GT(held.x, 0.0f);
    play_->playing = false;
    Frames(30);
    EXPECT_EQ(path->object().position(), held);
    EXPECT_EQ(path->timer, timer);
    play_->playing = true;
    Frames(1);
    EXPECT_FLOAT_EQ(path->timer, timer + 0.5f / 60.0f);
    const float share = path->timer;
    EXPECT_NEAR(path->object().position().x, held.x + (1.0f - held.x) * share, 1e-6f) << "from where it was";
}

// Made in code or broken at run time: a path of fewer than two waypoints, an index outside the list,
// or a waypoint that is gone leaves the follower where it stands, logged once.
TEST_F(PropPathFollow, AShortOrBrokenPathStaysWhereItIsAndSaysSoOnce) {
    struct Case {
        const char* name;
        int nodes;
        std::function<void(ZarnoPathFollow*)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"no waypoints", 0, nullptr, "needs at least two waypoints"},
        {"one waypoint", 1, nullptr, "needs at least two waypoints"},
        {"index outside", 3, [](ZarnoPathFollow* p) { p->currentNodeId = 7; }, "index outside"},
        {"waypoint destroyed", 3,
         [this](ZarnoPathFollow* p) {
             engine_.Destroy(p->nodes[static_cast<std::size_t>(p->currentNodeId)].Get());
         },
         "waypoint that is gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zarno::LogCapture log;
        ZarnoPathFollow* path = Path(c.nodes);
        path->object().SetPosition(Vec3(0.5f, 0, 0));
        Frames(3);
        if (c.breakIt) c.breakIt(path);
        Frames(1);  // a destroyed waypoint is gone at the end of this frame
        const Vec3 at = path->object().position();
        Frames(60);
        EXPECT_EQ(path->object().position(), at);
        EXPECT_EQ(log.Count(Zarno::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(Zarno::LogLevel::Warning, c.message));
        engine_.DestroyImmediate(&path->object());
    }
}

// A scene or template file must give a path two waypoints at least.
TEST_F(PropPathFollow, AFileWithFewerThanTwoWaypointsIsRefused) {
    Zarno::Test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    auto loader = std::make_shared<Zarno::SceneFileLoader>(engine_, dir.path());
    const auto scene = [](const char* nodes) {
        return std::string(R"({"objects": [{"name": "a", "id": "a"}, {"name": "b", "id": "b"},
            {"name": "platform", "components": [{"type": "ZarnoPathFollow", "speed": 1)") +
               nodes + "}]}]}";
    };
    struct Case {
        const char* nodes;
        bool accepted;
    };
    const Case cases[] = {
        {"", false},
        {R"(, "nodes": [{"ref": "a"}])", false},
        {R"(, "nodes": [{"ref": "a"}, {"ref": "b"}])", true},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.path() / "scenes/x.json") << scene(c.nodes);
        Zarno::SceneDocument doc;
        std::vector<std::string> errors;
        EXPECT_EQ(loader->ReadScene("x", doc, errors), c.accepted) << c.nodes;
        if (!c.accepted) {
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors.front().find("ZarnoPathFollow.nodes"), std::string::npos) << errors.front();
        }
    }
}

// A platform moved by the path carries what stands on it: the physics layer moves kinematic bodies
// (and colliders without a body) with a velocity, so friction drags the rider along; were they
// teleported, the platform would slide away beneath it. Gravity on; an 8 m platform travels 2 m along
// x at speed 0.02 (1.3 m/s at most). A box rides along but for a slip where the platform is fastest
// (frames of 1/60 s and physics steps of 0.02 s make the platform's speed seen by a step beat between
// 5/6 and 5/3 of its mean); a ball rolls and keeps about 2/7 of the platform's motion.
TEST_F(PropPathFollow, APlatformCarriesWhatStandsOnIt) {
    physics_->SetGravity(Vec3(0, -9.81f, 0));
    struct Case {
        const char* name;
        bool withBody;
        bool ball;
        float leastShare;  // of the platform's travel that the rider makes
    };
    const Case cases[] = {
        {"box on a kinematic body", true, false, 0.8f},
        {"box on a collider without a body", false, false, 0.8f},
        {"ball on a kinematic body", true, true, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* platform = nullptr;
        GameObject* rider = nullptr;
        Build([&] {
            platform = Object("platform");
            if (c.withBody) platform->AddComponent<Zarno::RigidBody>()->isKinematic = true;
            platform->AddComponent<Zarno::BoxCollider>()->size = Vec3(8, 0.5f, 4);
            auto* path = platform->AddComponent<ZarnoPathFollow>();
            path->speed = 0.02f;
            path->nodes = {Object("from")->handle(), Object("to", Vec3(2, 0, 0))->handle()};
            rider = Object("rider", Vec3(0, 0.5f, 0));
            Body(rider, 1.0f);
            if (c.ball) {
                rider->AddComponent<Zarno::SphereCollider>()->radius = 0.25f;
            } else {
                rider->AddComponent<Zarno::BoxCollider>()->size = Vec3(0.5f);
            }
        });
        play_->playing = false;
        Simulate(0.5);  // the rider settles
        const Vec3 riderStart = rider->position();
        play_->playing = true;
        Simulate(4.0);
        const float travelled = platform->position().x;
        ASSERT_GT(travelled, 1.95f);
        const float ridden = rider->position().x - riderStart.x;
        EXPECT_GT(ridden, c.leastShare * travelled);
        EXPECT_LT(ridden, 1.05f * travelled);
        EXPECT_NEAR(rider->position().y, riderStart.y, 0.01f) << "still on the platform";
        engine_.DestroyImmediate(rider);
        engine_.DestroyImmediate(platform);
    }
}

}  // namespace
}  // namespace Fendrik
