/*
 * Gives an object's agent its scripting surface while the simulation itself stays in
 * NavigationSystem. Enabling looks up the system and registers; after that, calls are forwarded to
 * it, and the state queries read the live crowd agent, with a fallback value when there is none.
 * The system writes the private fields as a friend, so flags read here may have been changed
 * there.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/core/ComponentFactory.h"

#include <DetourCrowd.h>
#include <DetourStatus.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationSystem.h"

namespace Zarno {

void NavMeshAgent::OnEnable() {
    system_ = engine().GetSystem<NavigationSystem>();
    if (system_ == nullptr) {
        Log::Warning("NavMeshAgent on '", object().Path(),
                     "': the engine has no NavigationSystem; the agent stays off the mesh");
        return;
    }
    system_->Register(*this);
}

// system_ stays set after disabling, so a non-null system does not mean that the agent is enabled.
// destination_ keeps its old value, which destination() ignores once hasDestination_ is false.
void NavMeshAgent::OnDisable() {
    if (system_ != nullptr) system_->Unregister(*this);
    hasDestination_ = false;
    destinationDirty_ = false;
    halted_ = false;
    arrived_ = false;
    partial_ = false;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    return system_ != nullptr && system_->SetDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (system_ != nullptr)
        system_->ResetPath(*this);
    else
        hasDestination_ = false;
}

bool NavMeshAgent::Warp(const Vec3& position) {
    // The enabled test is needed because system_ survives OnDisable; without it a disabled agent
    // would be passed on for placement.
    return system_ != nullptr && IsActiveAndEnabled() && system_->PlaceAgent(*this, position);
}

bool NavMeshAgent::isOnNavMesh() const {
    return system_ != nullptr && system_->CrowdAgent(*this) != nullptr;
}

Vec3 NavMeshAgent::nextPosition() const {
    const dtCrowdAgent* ag = system_ != nullptr ? system_->CrowdAgent(*this) : nullptr;
    if (ag == nullptr) return object().position();
    return Vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
}

Vec3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = system_ != nullptr ? system_->CrowdAgent(*this) : nullptr;
    if (ag == nullptr) return Vec3(0.0f);
    return Vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
}

Vec3 NavMeshAgent::destination() const {
    return hasDestination_ ? destination_ : nextPosition();
}

bool NavMeshAgent::pathPending() const {
    return system_ != nullptr && system_->AgentPathPending(*this);
}

// Reads the crowd's target state where it describes a path and otherwise falls back on partial_,
// the last known outcome. While halted, the crowd holds a velocity request, so its target state
// says nothing about the path. A search still under way also gets the fallback, so pathPending()
// is what tells a settled answer from an older one.
NavPathStatus NavMeshAgent::pathStatus() const {
    const dtCrowdAgent* ag = system_ != nullptr ? system_->CrowdAgent(*this) : nullptr;
    if (ag == nullptr || !hasDestination_) return NavPathStatus::Invalid;
    if (!halted_ && ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavPathStatus::Invalid;
    if (!halted_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID)
        return ag->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return partial_ ? NavPathStatus::Partial : NavPathStatus::Complete;
}

float NavMeshAgent::remainingDistance() const {
    // Tested before the mesh, so an agent with no destination reports 0 even when it is off the
    // mesh.
    if (!hasDestination_) return 0.0f;
    if (!isOnNavMesh()) return kInfinity;
    // The system's scratch path is shared with AppendPathLines and overwritten by the next call,
    // so no reference to it may be kept. system_ cannot be null here, since isOnNavMesh() has
    // checked it.
    NavPath& path = system_->scratchPath_;
    if (!system_->AgentPath(*this, path).ok()) return kInfinity;
    return path.Length();
}

NavStatus NavMeshAgent::CalculatePath(const Vec3& target, NavPath& path) const {
    if (system_ == nullptr) {
        path.Clear();
        path.status = NavStatus::Failure(0, "the engine has no navigation system");
        return path.status;
    }
    return system_->CalculatePath(nextPosition(), target, path);
}

void NavMeshAgent::AppendPathLines(NavLines& out) const {
    if (!hasDestination_ || !isOnNavMesh()) return;
    NavPath& path = system_->scratchPath_;
    system_->AgentPath(*this, path);
    // Starting at 1 makes an empty or one-corner path add nothing; 3 corners give 2 segments.
    for (std::size_t i = 1; i < path.corners.size(); ++i) out.Add(path.corners[i - 1], path.corners[i]);
}

void NavMeshAgent::Register(ComponentFactory& factory) {
    factory.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("avoidance", &NavMeshAgent::avoidance)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Handler("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace Zarno
