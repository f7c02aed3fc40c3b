#pragma once

#include <memory>
#include <string>

#include "platform/navigation/NavBuildInput.h"
#include "platform/navigation/NavBuildSettings.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavQuerySettings.h"

namespace Zarno {

class Engine;

// Builds navigation meshes with Recast: voxelises the ground and the obstacles, removes what the agent
// cannot stand on or fit under, carves the obstacles' footprints and the agent radius out, and turns
// the rest into Detour polygons.
class NavMeshBuilder {
public:
    // The settings of the first active NavMeshBuildSettings in the loaded scenes, or the defaults.
    // Objects count as active by their own flags and their parents', so this also works while a
    // loaded scene is still being constructed.
    static NavBuildSettings ReadSettings(Engine& engine);
    // `settings` with every out-of-range value replaced by its default; each replacement is described
    // in `problems` ("" when all were valid).
    static NavBuildSettings Validated(const NavBuildSettings& settings, std::string& problems);
    // World-space geometry of every enabled NavigationGeometry on an active object of the loaded scenes.
    // An unknown kind is logged and read as walkable.
    static void Collect(Engine& engine, NavBuildInput& out);

    // The mesh for `input`, or nullptr with the reason in `error` (the failing stage and what Recast
    // logged). `settings` must already be valid (see Validated).
    static std::unique_ptr<NavMesh> Build(const NavBuildInput& input, const NavBuildSettings& settings,
                                          const NavQuerySettings& limits, std::string& error);

    // Voxel columns a build may use; larger areas (for their cell size) are refused before Recast runs.
    static constexpr long long kMaxColumns = 4096LL * 4096LL;
};

}  // namespace Zarno
