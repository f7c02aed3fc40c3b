/*
 * Each frame in play, OnFrame asks CurrentNode for a usable waypoint, adds to timer and moves by
 * that share of the way still left. Once the object stands on the waypoint, timer restarts and
 * ChooseNextNode picks the neighbour, turning round at either end of the list. CurrentNode must
 * succeed first, as ChooseNextNode does no range checks of its own.
 */
#include "enemies/ZarnoPathFollow.h"

#include <algorithm>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "play/LevelPlayState.h"

namespace Fendrik {

using Zarno::Vec3;

namespace {
// Positions closer than this count as the same point, metres.
constexpr float kArrived = 1e-5f;
}  // namespace

void ZarnoPathFollow::OnStart() {
    movingUp = true;
    currentNodeId = 0;
}

void ZarnoPathFollow::OnFrame() {
    if (!LevelPlayState::Playing(engine())) return;
    Zarno::GameObject* node = CurrentNode();
    if (node == nullptr) return;
    timer += engine().time().DeltaTime() * speed;
    const Vec3 here = object().position();
    const Vec3 target = node->position();
    if (glm::distance(here, target) >= kArrived) {
        // The blend starts from the present position, not from the last waypoint, so the shares
        // compound: with 10 m left, a timer of 0.1 moves 1 m, then 0.2 moves 1.8 m of the
        // remaining 9. The clamp stops a timer above 1 from overshooting.
        object().SetPosition(glm::mix(here, target, std::clamp(timer, 0.0f, 1.0f)));
        return;
    }
    // Arrival is noticed in the frame after landing, and that frame makes no move. Without the
    // reset the next leg would begin with a full timer and jump straight to its waypoint.
    timer = 0.0f;
    ChooseNextNode();
}

Zarno::GameObject* ZarnoPathFollow::CurrentNode() {
    const char* fault = nullptr;
    Zarno::GameObject* node = nullptr;
    if (nodes.size() < 2) {
        fault = "needs at least two waypoints";
    } else if (currentNodeId < 0 || static_cast<std::size_t>(currentNodeId) >= nodes.size()) {
        fault = "has a waypoint index outside its list";
    } else if ((node = nodes[static_cast<std::size_t>(currentNodeId)].Get()) == nullptr) {
        fault = "heads for a waypoint that is gone";
    }
    // One flag serves all three faults: after the first warning, a different fault stops the
    // movement without a message.
    if (fault != nullptr && !faultLogged_) {
        Zarno::Log::Warning("ZarnoPathFollow on '", object().Path(), "' ", fault, " (", nodes.size(),
                            " waypoints, at ", currentNodeId, "); it stays where it is");
        faultLogged_ = true;
    }
    return node;
}

void ZarnoPathFollow::ChooseNextNode() {
    // With three waypoints last is 2: going up from 2 turns to 1, and going down from 0 turns to
    // 1. Stepping off an end this way stays inside the list because there are at least two
    // waypoints.
    const int last = static_cast<int>(nodes.size()) - 1;
    if (movingUp) {
        if (currentNodeId >= last) {
            movingUp = false;
            currentNodeId -= 1;
        } else {
            currentNodeId += 1;
        }
    } else if (currentNodeId <= 0) {
        currentNodeId += 1;
        movingUp = true;
    } else {
        currentNodeId -= 1;
    }
}

void ZarnoPathFollow::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoPathFollow>("ZarnoPathFollow")
        .Field("speed", &ZarnoPathFollow::speed)
        .Field("nodes", &ZarnoPathFollow::nodes)
        .AtLeast(2)
        .Field("currentNodeId", &ZarnoPathFollow::currentNodeId)
        .RuntimeState()
        .Field("movingUp", &ZarnoPathFollow::movingUp)
        .RuntimeState()
        .Field("timer", &ZarnoPathFollow::timer)
        .RuntimeState();
}

}  // namespace Fendrik
