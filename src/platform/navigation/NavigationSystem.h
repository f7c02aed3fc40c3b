#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavBuildInput.h"
#include "platform/navigation/NavBuildMemory.h"
#include "platform/navigation/NavBuildSettings.h"
#include "platform/navigation/NavLines.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavPath.h"
#include "platform/navigation/NavQuerySettings.h"

class dtCrowd;
struct dtCrowdAgent;

namespace Zarno {

class NavMeshAgent;

// The engine's navigation: the mesh of the loaded scenes and the one crowd all agents move in.
//   engine.AddSystem(std::make_unique<NavigationSystem>());
// The mesh is built when a loaded scene's objects exist (before their creation steps), from the
// NavigationGeometry of the loaded scenes and the scene's NavMeshBuildSettings. A scene without
// navigation geometry has no mesh, which is not an error; a failed build is logged with its reason and
// leaves no mesh, and the scene runs on with its agents off the mesh. The crowd steps once per frame
// after the frame steps and routines, by the scaled frame time.
class NavigationSystem : public EngineSystem {
public:
    // `memory`: the meshes built before, to build the same again from (default: this system's own).
    explicit NavigationSystem(NavQuerySettings limits = {}, std::shared_ptr<NavBuildMemory> memory = nullptr);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    void SceneBuilt(Engine& engine, Scene& scene) override;
    void FrameUpdate(Engine& engine, float scaledDelta) override;

    // Rebuilds the mesh from the loaded scenes now (scenes made in code, tools, tests). Agents in the
    // crowd re-enter it at their objects' positions and keep their destinations where the new mesh
    // allows. True when there is a mesh afterwards.
    bool Build(Engine& engine);
    // The same from given geometry and settings (the settings are validated first).
    bool Build(const NavBuildInput& input, const NavBuildSettings& settings, const std::string& label = "");
    // Drops the mesh; every agent leaves the crowd.
    void ClearMesh();

    bool hasMesh() const { return mesh_ != nullptr; }
    const NavMesh* mesh() const { return mesh_.get(); }
    // The reason the last build failed; "" when it worked or there was nothing to build.
    const std::string& lastBuildError() const { return lastBuildError_; }
    // The validated settings of the last build.
    const NavBuildSettings& buildSettings() const { return settings_; }
    const NavQuerySettings& limits() const { return limits_; }

    // A path between two points (see NavMesh::CalculatePath); an error status when there is no mesh.
    NavStatus CalculatePath(const Vec3& from, const Vec3& to, NavPath& path) const;
    // The nearest mesh point within the search extents of `point`; false when none (or no mesh).
    bool SamplePosition(const Vec3& point, Vec3& onMesh) const;

    // Developer overlay, appended to the given lists: the mesh's polygon edges, its triangles (three
    // points each), and every agent's path ahead.
    void AppendMeshLines(NavLines& out) const;
    void AppendMeshTriangles(std::vector<Vec3>& out) const;
    void AppendAgentPathLines(NavLines& out) const;

    // Enabled agents, on the mesh or not; and those in the crowd.
    std::size_t agentCount() const;
    std::size_t crowdAgentCount() const;

private:
    friend class NavMeshAgent;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Puts the agent into the crowd at the mesh point nearest `position` (taking it out first if in).
    bool PlaceAgent(NavMeshAgent& agent, const Vec3& position);
    void RemoveFromCrowd(NavMeshAgent& agent);
    void ReplaceAgents();
    void DropCrowd();
    bool CreateCrowd();
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;
    bool SetDestination(NavMeshAgent& agent, const Vec3& target);
    void ResetPath(NavMeshAgent& agent);
    // The agent's path ahead: along its corridor while it follows one, else a fresh search.
    NavStatus AgentPath(const NavMeshAgent& agent, NavPath& path) const;
    bool AgentPathPending(const NavMeshAgent& agent) const;

    void PreStep(NavMeshAgent& agent);
    void PostStep(NavMeshAgent& agent, float delta);
    void SyncParams(NavMeshAgent& agent);
    void Retarget(NavMeshAgent& agent);
    void Halt(NavMeshAgent& agent);
    void CheckArrival(NavMeshAgent& agent);

    struct CrowdFree {
        void operator()(dtCrowd* crowd) const;
    };

    NavQuerySettings limits_;
    NavBuildSettings settings_;
    NavBuildInput input_;
    std::unique_ptr<NavMesh> mesh_;
    // The successful builds' geometry, settings and tiles, for building the same again.
    std::shared_ptr<NavBuildMemory> memory_;
    std::unique_ptr<dtCrowd, CrowdFree> crowd_;
    std::string lastBuildError_;
    std::vector<Handle<NavMeshAgent>> agents_;
    mutable NavPath scratchPath_;
};

}  // namespace Zarno
