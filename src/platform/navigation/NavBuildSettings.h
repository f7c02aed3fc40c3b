#pragma once

namespace Zarno {

// How the navigation mesh is voxelised and which agent it is shaped for. Metres and degrees. The
// NavMeshBuildSettings component carries these fields in scene files under the same names.
struct NavBuildSettings {
    // The agent the mesh is carved for: walkable ground keeps this far from walls and obstacles.
    float agentRadius = 0.5f;
    // Clearance needed under anything overhead.
    float agentHeight = 2.0f;
    // Highest step the agent walks up.
    float agentMaxClimb = 0.4f;
    // Steepest walkable ground, degrees from horizontal.
    float agentMaxSlope = 45.0f;
    // Voxel size across and up. Smaller cells follow obstacles more closely and cost build time.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // Islands of walkable ground smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;
    // Longest polygon edge along the mesh border (0: no limit).
    float maxEdgeLength = 12.0f;

    bool operator==(const NavBuildSettings&) const = default;
};

}  // namespace Zarno
