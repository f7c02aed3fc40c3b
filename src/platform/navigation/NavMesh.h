#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavLines.h"
#include "platform/navigation/NavPath.h"
#include "platform/navigation/NavQuerySettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Zarno {

// A built navigation mesh (one Detour tile) with its query object. Owned by NavigationSystem; the crowd
// and every query run on it. Not thread-safe: queries share scratch buffers.
class NavMesh {
public:
    using PolyRef = std::uint32_t;

    // Takes the tile data that dtCreateNavMeshData made (freed with the mesh, or here on failure).
    // nullptr, with the reason in `error`, when Detour rejects it.
    static std::unique_ptr<NavMesh> FromTileData(unsigned char* data, int size,
                                                 const NavQuerySettings& limits, std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    dtNavMesh* detour() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter* filter() const { return filter_.get(); }
    const NavQuerySettings& limits() const { return limits_; }
    int PolygonCount() const;
    // The tile's data, from which FromTileBytes makes this mesh again (Detour re-adds tile data as it
    // hands it back when a tile is removed).
    std::vector<unsigned char> TileBytes() const;
    static std::unique_ptr<NavMesh> FromTileBytes(const std::vector<unsigned char>& bytes,
                                                  const NavQuerySettings& limits, std::string& error);

    // The closest mesh point within `halfExtents` of `point` (searchExtents when omitted); false when
    // there is none.
    bool FindNearest(const Vec3& point, Vec3& nearest, PolyRef* poly = nullptr) const;
    bool FindNearest(const Vec3& point, const Vec3& halfExtents, Vec3& nearest, PolyRef* poly) const;

    // Shortest path from `from` to `to` (each first moved to the nearest mesh point). The status tells a
    // complete path (Ok), a partial one (Warning: it ends at the closest reachable point) and a failure
    // (Error: no start or end on the mesh, or the path was longer than maxPathPolygons or the search
    // ran out of nodes; whatever was found is still in `out`).
    NavStatus CalculatePath(const Vec3& from, const Vec3& to, NavPath& out) const;
    // Straight path from `from` to `to` along an existing corridor of polygons (an agent's).
    NavStatus StraightPath(const Vec3& from, const Vec3& to, const PolyRef* polys, int count,
                           NavPath& out) const;

    // Developer overlay: every polygon edge as a segment, and the detail triangles (three points each).
    void AppendPolygonEdges(NavLines& out) const;
    void AppendTriangles(std::vector<Vec3>& out) const;

private:
    NavMesh() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    NavQuerySettings limits_;
    mutable std::vector<PolyRef> polys_;
    mutable std::vector<float> straight_;
};

}  // namespace Zarno
