/*
 * Owns the navigation mesh and the Detour crowd that moves agents over it. A build drops the old
 * pair, makes or restores a mesh, creates a crowd for it and puts the registered agents back. Each
 * frame then has three passes: outside moves, changed parameters and new destinations go into the
 * crowd, the crowd steps, and positions and headings go back to the objects. Agents carry their
 * own state between these passes: a crowdIndex_ of -1 means out of the crowd, and
 * destinationDirty_ holds a new goal until the next frame takes it up.
 */
#include "platform/navigation/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace Zarno {
namespace {

// An agent counts as arrived within this distance of its destination even with stoppingDistance 0:
// the crowd slows agents down toward the end of a path and would otherwise creep on for long.
constexpr float kArriveDistance = 0.05f;
// An arrived agent resumes once its destination lies this much beyond its stopping distance.
constexpr float kResumeMargin = 0.1f;
// Destinations that move less than this from the crowd's target adjust the current path in place
// instead of starting a new search (agents chasing a moving target set it every frame).
constexpr float kAdjustRange = 1.0f;
// An in-place adjustment must land this close (horizontally) to the new destination to count.
constexpr float kAdjustTolerance = 0.05f;
// A destination closer than this to the current one is the same destination.
constexpr float kSameDestination = 0.01f;
// Objects moved from outside by more than this (metres, squared) take their agent with them.
constexpr float kMovedSquared = 1e-6f;
// Below this horizontal speed (m/s) the agent keeps its heading.
constexpr float kTurnSpeed = 0.05f;

// NaN and infinity give the fallback, since std::clamp is no use on NaN, while finite values are
// pulled into the range. With a range of 0.05 to 100, a value of 250 becomes 100.
float Sane(float value, float lo, float hi, float fallback) {
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, lo, hi);
}

bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Maps an angle into [-180, 180) so that a turn can take the short way: 350 becomes 530, then 170,
// then -10. fmod keeps the sign of its input, so a negative remainder is lifted first: -190
// becomes -10, then 350, then 170.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

}  // namespace

void NavigationSystem::CrowdFree::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

// Without a memory from the caller the system makes one of its own, so memory_ is never null and
// Build uses it unchecked.
NavigationSystem::NavigationSystem(NavQuerySettings limits, std::shared_ptr<NavBuildMemory> memory)
    : limits_(limits), memory_(memory ? std::move(memory) : std::make_shared<NavBuildMemory>(1)) {
    limits_.maxAgents = std::max(limits_.maxAgents, 1);
    limits_.maxAgentRadius = Sane(limits_.maxAgentRadius, 0.05f, 100.0f, 2.0f);
}

// Agents may outlive the system. Those still alive are detached here, as they would otherwise keep
// a dangling system_ pointer and an index into a crowd that is gone.
NavigationSystem::~NavigationSystem() {
    for (const Handle<NavMeshAgent>& h : agents_) {
        if (NavMeshAgent* a = h.Get()) {
            a->crowdIndex_ = -1;
            a->system_ = nullptr;
        }
    }
}

// ----- mesh -----

void NavigationSystem::SceneBuilt(Engine& engine, Scene&) {
    Build(engine);
}

bool NavigationSystem::Build(Engine& engine) {
    NavMeshBuilder::Collect(engine, input_);
    return Build(input_, NavMeshBuilder::ReadSettings(engine), engine.activeScene().name());
}

bool NavigationSystem::Build(const NavBuildInput& input, const NavBuildSettings& settings,
                             const std::string& label) {
    // The crowd refers to the Detour mesh, so it goes first. The old mesh is no fallback: when the
    // build below fails, the system is left without any.
    DropCrowd();
    mesh_.reset();
    lastBuildError_.clear();
    const std::string where = label.empty() ? std::string("navigation") : "navigation ('" + label + "')";
    std::string problems;
    settings_ = NavMeshBuilder::Validated(settings, problems);
    if (!problems.empty()) Log::Warning(where, ": build settings: ", problems);
    // Missing ground is not counted as a failed build: lastBuildError_ stays empty, and a warning
    // appears only when there are obstacles with nothing to carve them out of.
    if (!input.HasGround()) {
        if (!input.sources.empty())
            Log::Warning(where, ": obstacles but no walkable geometry; the scene has no navigation mesh");
        return false;
    }
    std::string error;
    // A scene activated again (a retried level) has the geometry it had: its mesh is made from the tile
    // kept from that build, without running Recast (most of the activation frame).
    const std::optional<std::vector<unsigned char>> kept = memory_->Find(input, settings_);
    const bool again = kept.has_value();
    if (again) {
        mesh_ = NavMesh::FromTileBytes(*kept, limits_, error);
    } else {
        mesh_ = NavMeshBuilder::Build(input, settings_, limits_, error);
        // The tile is stored under the validated settings, the same key that Find is given above,
        // and only after a success, so a failed build leaves nothing behind to be restored.
        if (mesh_) memory_->Keep(input, settings_, mesh_->TileBytes());
    }
    // Mesh and crowd come as a pair. Giving up the mesh when the crowd fails lets the agent code
    // test crowd_ alone before it uses mesh_.
    if (mesh_ && !CreateCrowd()) {
        mesh_.reset();
        error = "the crowd could not be created (out of memory)";
    }
    if (!mesh_) {
        lastBuildError_ = error;
        Log::Error(where, ": building the navigation mesh from ", input.sources.size(),
                   " objects failed: ", error, "; agents stay off the mesh");
        return false;
    }
    Log::Info(where, ": navigation mesh of ", mesh_->PolygonCount(), " polygons from ", input.sources.size(),
              " objects", again ? ", as built before" : "");
    ReplaceAgents();
    return true;
}

void NavigationSystem::ClearMesh() {
    DropCrowd();
    mesh_.reset();
}

bool NavigationSystem::CreateCrowd() {
    // The crowd is set up in a local and moved into crowd_ at the very end, so a failed init
    // leaves crowd_ null.
    std::unique_ptr<dtCrowd, CrowdFree> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(limits_.maxAgents, limits_.maxAgentRadius, mesh_->detour())) return false;
    // Avoidance qualities 1..3 use configurations 0..2, from cheap to thorough.
    static constexpr unsigned char kDivs[3] = {5, 5, 7};
    static constexpr unsigned char kRings[3] = {2, 2, 2};
    static constexpr unsigned char kDepth[3] = {1, 2, 3};
    // Each slot starts as a copy of slot 0 and overrides the same four fields, so it does not
    // matter that the first round has already changed slot 0 itself.
    for (int q = 0; q < 3; ++q) {
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = kDivs[q];
        p.adaptiveRings = kRings[q];
        p.adaptiveDepth = kDepth[q];
        crowd->setObstacleAvoidanceParams(q, &p);
    }
    crowd_ = std::move(crowd);
    return true;
}

// The indices belong to the crowd being freed, so they are reset with it. The agents stay
// registered and keep their destinations, which lets ReplaceAgents put them back later.
void NavigationSystem::DropCrowd() {
    for (const Handle<NavMeshAgent>& h : agents_) {
        if (NavMeshAgent* a = h.Get()) a->crowdIndex_ = -1;
    }
    crowd_.reset();
}

void NavigationSystem::ReplaceAgents() {
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i].Get();
        if (a == nullptr) continue;
        // The stored point and polygon reference belong to the previous mesh, so the goal is
        // looked up again on the new one. An agent whose goal is no longer near the mesh loses it
        // but is still placed.
        if (a->hasDestination_ && !mesh_->FindNearest(a->destination_, a->destination_, &a->destinationPoly_))
            a->hasDestination_ = false;
        PlaceAgent(*a, a->object().position());
    }
}

// ----- agents -----

void NavigationSystem::Register(NavMeshAgent& agent) {
    agents_.push_back(Handle<NavMeshAgent>(&agent));
    // Without a crowd the agent is only listed; ReplaceAgents places it after the next successful
    // build.
    if (crowd_) PlaceAgent(agent, agent.object().position());
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    RemoveFromCrowd(agent);
    // Handles whose agent no longer exists are swept out along with the one being removed.
    std::erase_if(agents_, [&](const Handle<NavMeshAgent>& h) {
        NavMeshAgent* a = h.Get();
        return a == nullptr || a == &agent;
    });
}

void NavigationSystem::RemoveFromCrowd(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

// The agent is taken out of the crowd first, so calling this for one already placed moves it. Its
// destination survives and is marked dirty, which makes a later PreStep request a path from the
// new spot. On false the agent is out of the crowd, because there is no crowd, no mesh near the
// position or no free slot.
bool NavigationSystem::PlaceAgent(NavMeshAgent& agent, const Vec3& position) {
    RemoveFromCrowd(agent);
    agent.halted_ = false;
    agent.arrived_ = false;
    agent.destinationDirty_ = agent.hasDestination_;
    if (!crowd_) return false;
    Vec3 onMesh;
    if (!mesh_->FindNearest(position, onMesh)) return false;
    dtCrowdAgentParams params{};
    params.radius = 0.5f;
    params.height = 2.0f;
    agent.appliedSpeed_ = -1.0f;  // forces SyncParams to fill the rest
    const int index = crowd_->addAgent(&onMesh.x, &params);
    if (index < 0) {
        Log::Warning("navigation: the crowd is full (", limits_.maxAgents, " agents); '",
                     agent.object().Path(), "' stays off the mesh");
        return false;
    }
    // addAgent can hand out a slot and still find no polygon for the point. The slot is given back
    // so that it does not use up one of the maxAgents places.
    if (crowd_->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd_->removeAgent(index);
        return false;
    }
    agent.crowdIndex_ = index;
    SyncParams(agent);
    if (agent.updatePosition) {
        GameObject& o = agent.object();
        o.SetPosition(Vec3(crowd_->getAgent(index)->npos[0], crowd_->getAgent(index)->npos[1],
                           crowd_->getAgent(index)->npos[2]));
        // This is read back from the object because PreStep compares it with the object's
        // position; any rounding in SetPosition then does not look like a move from outside.
        agent.written_ = o.position();
        agent.wroteLastFrame_ = true;
    } else {
        agent.wroteLastFrame_ = false;
    }
    return true;
}

const dtCrowdAgent* NavigationSystem::CrowdAgent(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0) return nullptr;
    return crowd_->getAgent(agent.crowdIndex_);
}

// Only records the goal; PreStep makes the request, so several calls in one frame lead to one
// request for the last goal. A point within 1 cm of the current goal changes nothing, unless the
// last search failed, when the same goal is worth another try. On false the earlier destination
// stays as it was.
bool NavigationSystem::SetDestination(NavMeshAgent& agent, const Vec3& target) {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    if (ag == nullptr || ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
    Vec3 onMesh;
    NavMesh::PolyRef poly = 0;
    if (!mesh_->FindNearest(target, onMesh, &poly)) return false;
    const bool same = agent.hasDestination_ && glm::distance(onMesh, agent.destination_) < kSameDestination &&
                      ag->targetState != DT_CROWDAGENT_TARGET_FAILED;
    agent.destinationPoly_ = poly;
    if (same) return true;
    agent.destination_ = onMesh;
    agent.hasDestination_ = true;
    agent.destinationDirty_ = true;
    return true;
}

void NavigationSystem::ResetPath(NavMeshAgent& agent) {
    agent.hasDestination_ = false;
    agent.destinationDirty_ = false;
    agent.halted_ = false;
    agent.arrived_ = false;
    if (CrowdAgent(agent) != nullptr) crowd_->resetMoveTarget(agent.crowdIndex_);
}

NavStatus NavigationSystem::AgentPath(const NavMeshAgent& agent, NavPath& path) const {
    path.Clear();
    const dtCrowdAgent* ag = CrowdAgent(agent);
    if (ag == nullptr) {
        path.status = NavStatus::Failure(DT_INVALID_PARAM, "the agent is not on the navigation mesh");
        return path.status;
    }
    if (!agent.hasDestination_) {
        path.status = NavStatus::Failure(DT_INVALID_PARAM, "the agent has no destination");
        return path.status;
    }
    // The crowd's corridor answers only while it leads to the current goal. For a halted agent, a
    // goal not yet taken up or a search still under way it may be out of date, so the path is then
    // computed afresh from the agent's position.
    if (!agent.halted_ && !agent.destinationDirty_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        const float* pos = ag->corridor.getPos();
        const float* end = ag->corridor.getTarget();
        return mesh_->StraightPath(Vec3(pos[0], pos[1], pos[2]), Vec3(end[0], end[1], end[2]),
                                   ag->corridor.getPath(), ag->corridor.getPathCount(), path);
    }
    return mesh_->CalculatePath(Vec3(ag->npos[0], ag->npos[1], ag->npos[2]), agent.destination_, path);
}

bool NavigationSystem::AgentPathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    if (ag == nullptr || !agent.hasDestination_) return false;
    // A dirty goal is not pending while the agent is stopped, because PreStep requests no path
    // until isStopped is cleared. A halted agent has a zero velocity request in the crowd rather
    // than a search.
    return (agent.destinationDirty_ && !agent.isStopped) || (!agent.halted_ && Pending(ag->targetState));
}

// ----- frame -----

void NavigationSystem::FrameUpdate(Engine&, float scaledDelta) {
    if (!crowd_) return;
    // Index loops: the list only changes when agents are enabled or disabled, which nothing here does,
    // but a stale handle is skipped rather than trusted.
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i].Get();
        if (a != nullptr && a->crowdIndex_ >= 0) PreStep(*a);
    }
    // With a delta of 0 the crowd stands still, but both loops run all the same, so outside moves
    // and changed parameters are taken up even while time is paused.
    if (scaledDelta > 0.0f) crowd_->update(scaledDelta, nullptr);
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i].Get();
        if (a != nullptr && a->crowdIndex_ >= 0) PostStep(*a, scaledDelta);
    }
}

void NavigationSystem::PreStep(NavMeshAgent& a) {
    // A difference can only be read as an outside move when the last position was written by this
    // system. The limit of 1e-6 square metres is a shift of 1 mm; anything beyond it places the
    // agent anew at the object's position.
    if (a.updatePosition && a.wroteLastFrame_) {
        const Vec3 p = a.object().position();
        const Vec3 d = p - a.written_;
        if (glm::dot(d, d) > kMovedSquared && !PlaceAgent(a, p))
            return;  // moved off the mesh: out of the crowd until warped or re-enabled
    }
    SyncParams(a);
    if (!a.hasDestination_) return;
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex_);
    // A stopped agent is halted once and keeps its destination. When isStopped is cleared, halted_
    // without arrived_ leads it into the branch below, which requests the path again.
    if (a.isStopped) {
        if (!a.halted_) Halt(a);
        return;
    }
    if (a.destinationDirty_ || (a.halted_ && !a.arrived_)) {
        a.destinationDirty_ = false;
        if (a.arrived_) {
            const Vec3 at(ag->npos[0], ag->npos[1], ag->npos[2]);
            // With a stoppingDistance of 1 the agent stays put until the goal is more than 1.1 m
            // away, so a goal hovering around the stopping distance does not make it start and
            // stop over and over. The dirty flag is already cleared, so the test is not repeated
            // until a new goal is set.
            const float reach = std::max(a.stoppingDistance, kArriveDistance) + kResumeMargin;
            if (glm::distance(at, a.destination_) <= reach) return;
            // Still braking from the last arrival: resume once at rest, not on every small move.
            if (dtVlenSqr(ag->vel) > kTurnSpeed * kTurnSpeed) {
                a.destinationDirty_ = true;
                return;
            }
        }
        // A new target: the corners of the last update belong to the old one, so arrival waits.
        Retarget(a);
        return;
    }
    if (!a.halted_) CheckArrival(a);
}

void NavigationSystem::SyncParams(NavMeshAgent& a) {
    // The raw fields are compared, not the clamped values sent below, so the crowd is updated only
    // after a field has changed.
    if (a.speed == a.appliedSpeed_ && a.acceleration == a.appliedAcceleration_ &&
        a.radius == a.appliedRadius_ && a.height == a.appliedHeight_ && a.avoidance == a.appliedAvoidance_)
        return;
    a.appliedSpeed_ = a.speed;
    a.appliedAcceleration_ = a.acceleration;
    a.appliedRadius_ = a.radius;
    a.appliedHeight_ = a.height;
    a.appliedAvoidance_ = a.avoidance;
    dtCrowdAgentParams p{};
    p.radius = Sane(a.radius, 0.01f, limits_.maxAgentRadius, 0.5f);
    p.height = Sane(a.height, 0.01f, 1000.0f, 2.0f);
    p.maxSpeed = Sane(a.speed, 0.0f, 1000.0f, 3.5f);
    p.maxAcceleration = Sane(a.acceleration, 0.0f, 10000.0f, 8.0f);
    // Both ranges grow with the agent: a radius of 0.5 considers neighbours within 6 m and
    // shortens its path over up to 15 m.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Values outside 0 to 3 are clamped. 0 leaves avoidance off, and 3 selects slot 2 of those
    // filled in by CreateCrowd.
    const int quality = std::clamp(a.avoidance, 0, 3);
    if (quality > 0) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = static_cast<unsigned char>(quality - 1);
    }
    p.queryFilterType = 0;
    crowd_->updateAgentParameters(a.crowdIndex_, &p);
}

// The crowd brakes the agent within its acceleration rather than stopping it dead. The velocity
// request takes the place of the move target, so going on needs a new requestMoveTarget; that is
// why Retarget skips its shortcuts for a halted agent.
void NavigationSystem::Halt(NavMeshAgent& a) {
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    crowd_->requestMoveVelocity(a.crowdIndex_, zero);
    a.halted_ = true;
}

// Takes the cheapest of three ways to the new goal: shift the end of the current corridor, wait
// for a search already running to a point nearby, or request a new search.
void NavigationSystem::Retarget(NavMeshAgent& a) {
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex_);
    const bool following = !a.halted_;
    a.halted_ = false;
    a.arrived_ = false;
    const float* dest = &a.destination_.x;
    if (following && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        dtVdist(ag->targetPos, dest) < kAdjustRange) {
        dtCrowdAgent* edit = crowd_->getEditableAgent(a.crowdIndex_);
        // The end slides along the mesh surface and can get stuck at an edge before it reaches the
        // goal. Only an end within 5 cm of it horizontally is accepted; otherwise the full request
        // below takes over.
        if (edit->corridor.moveTargetPosition(dest, mesh_->query(), mesh_->filter()) &&
            dtVdist2DSqr(edit->corridor.getTarget(), dest) < kAdjustTolerance * kAdjustTolerance) {
            // The crowd's own target has to follow the corridor, since the next call measures its
            // distance from targetPos.
            dtVcopy(edit->targetPos, edit->corridor.getTarget());
            edit->targetRef = edit->corridor.getLastPoly();
            return;
        }
    }
    if (following && Pending(ag->targetState) && dtVdist(ag->targetPos, dest) < kAdjustRange) {
        // Let the search under way finish; the new point is taken up once it has.
        a.destinationDirty_ = true;
        return;
    }
    crowd_->requestMoveTarget(a.crowdIndex_, a.destinationPoly_, dest);
}

void NavigationSystem::CheckArrival(NavMeshAgent& a) {
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex_);
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) a.partial_ = ag->partial;
    // The crowd keeps only the next few corners. They cover the whole way left only when the last
    // one is the end of the path, so until then there is no distance to judge arrival by.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0 ||
        (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) == 0)
        return;
    float left = dtVdist(ag->npos, &ag->cornerVerts[0]);
    for (int c = 1; c < ag->ncorners; ++c)
        left += dtVdist(&ag->cornerVerts[(c - 1) * 3], &ag->cornerVerts[c * 3]);
    // Braking starts early enough to come to rest at the stopping distance: v² / 2a ahead of it.
    const float accel = std::max(a.appliedAcceleration_, 0.0f);
    // At 4 m/s with an acceleration of 8 this is 16 / 16 = 1 m, so a stoppingDistance of 0.5 halts
    // the agent with 1.5 m to go. With no acceleration the distance is taken as 0, which avoids a
    // division by zero.
    const float brake = accel > 0.0f ? dtVlenSqr(ag->vel) / (2.0f * accel) : 0.0f;
    if (left <= std::max(a.stoppingDistance, kArriveDistance) + brake) {
        Halt(a);
        a.arrived_ = true;
    }
}

void NavigationSystem::PostStep(NavMeshAgent& a, float delta) {
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex_);
    GameObject& o = a.object();
    if (a.updatePosition) {
        o.SetPosition(Vec3(ag->npos[0], ag->npos[1], ag->npos[2]));
        a.written_ = o.position();
        a.wroteLastFrame_ = true;
    } else {
        // Nothing was written, so PreStep must not take the object's own movement for a
        // displacement of the agent.
        a.wroteLastFrame_ = false;
    }
    if (!a.updateRotation || delta <= 0.0f) return;
    const float vx = ag->vel[0];
    const float vz = ag->vel[2];
    if (vx * vx + vz * vz < kTurnSpeed * kTurnSpeed) return;
    const Vec3 forward = o.forward();
    // Headings are measured from +z towards +x, hence x as the first argument: a velocity along +x
    // gives 90 degrees.
    const float current = glm::degrees(std::atan2(forward.x, forward.z));
    const float wanted = glm::degrees(std::atan2(vx, vz));
    const float maxTurn = std::max(a.angularSpeed, 0.0f) * delta;
    // Without the wrap, going from 170 to -170 would be a turn of -340 degrees instead of 20. At
    // an angularSpeed of 120 and a step of 0.05 s, the turn is then limited to 6 degrees.
    const float turn = std::clamp(WrapDegrees(wanted - current), -maxTurn, maxTurn);
    // The rotation is rebuilt from the heading alone, so a pitch or roll the object had is not
    // kept.
    o.SetRotation(AngleAxis(current + turn, Axis::Up));
}

// ----- queries and overlay -----

NavStatus NavigationSystem::CalculatePath(const Vec3& from, const Vec3& to, NavPath& path) const {
    if (!mesh_) {
        path.Clear();
        // No detail bit is given, so the message reads "there is no navigation mesh: failed".
        path.status = NavStatus::Failure(0, "there is no navigation mesh");
        return path.status;
    }
    return mesh_->CalculatePath(from, to, path);
}

bool NavigationSystem::SamplePosition(const Vec3& point, Vec3& onMesh) const {
    return mesh_ && mesh_->FindNearest(point, onMesh);
}

void NavigationSystem::AppendMeshLines(NavLines& out) const {
    if (mesh_) mesh_->AppendPolygonEdges(out);
}

void NavigationSystem::AppendMeshTriangles(std::vector<Vec3>& out) const {
    if (mesh_) mesh_->AppendTriangles(out);
}

void NavigationSystem::AppendAgentPathLines(NavLines& out) const {
    for (const Handle<NavMeshAgent>& h : agents_) {
        if (const NavMeshAgent* a = h.Get()) a->AppendPathLines(out);
    }
}

std::size_t NavigationSystem::agentCount() const {
    return static_cast<std::size_t>(std::count_if(
        agents_.begin(), agents_.end(), [](const Handle<NavMeshAgent>& h) { return h.Get() != nullptr; }));
}

// Counts only agents that hold a place in the crowd; the gap to agentCount() is the number of live
// agents that are off the mesh.
std::size_t NavigationSystem::crowdAgentCount() const {
    return static_cast<std::size_t>(
        std::count_if(agents_.begin(), agents_.end(), [](const Handle<NavMeshAgent>& h) {
            const NavMeshAgent* a = h.Get();
            return a != nullptr && a->crowdIndex_ >= 0;
        }));
}

}  // namespace Zarno
