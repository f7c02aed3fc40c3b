/*
 * Turns Detour tile data into a mesh with its query object and answers nearest-point and path
 * questions on it. A path runs in three stages: both ends are snapped to the mesh, the search
 * writes a corridor of polygons into polys_, and the corridor is straightened through straight_
 * into corner points. Both buffers are sized once at creation and overwritten by later queries,
 * even though the methods are const, so two queries must not overlap. TileBytes and FromTileBytes
 * copy the tile out and back in, and the two Append methods walk the tile for drawing.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

namespace Zarno {
namespace {

Vec3 ToVec3(const float* p) {
    return Vec3(p[0], p[1], p[2]);
}

}  // namespace

// Builds in a fixed order, because the query keeps a pointer to the mesh it is initialised with.
// The half-built object is held by a unique_ptr, so an early return runs the destructor on
// whatever has been allocated so far.
std::unique_ptr<NavMesh> NavMesh::FromTileData(unsigned char* data, int size, const NavQuerySettings& limits,
                                               std::string& error) {
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->limits_ = limits;
    // Detour's query refuses more than 65535 nodes, so out-of-range settings are pulled in instead
    // of failing the build: 0 becomes 16 and 100000 becomes 65535.
    nav->limits_.maxSearchNodes = std::clamp(limits.maxSearchNodes, 16, 65535);
    nav->limits_.maxPathPolygons = std::max(limits.maxPathPolygons, 2);
    nav->mesh_ = dtAllocNavMesh();
    if (nav->mesh_ == nullptr) {
        // No mesh exists yet to take over the data, so it has to be freed by hand here.
        dtFree(data);
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    // With DT_TILE_FREE_DATA the mesh owns the data from here on, also when init fails.
    const NavStatus meshStatus(nav->mesh_->init(data, size, DT_TILE_FREE_DATA), "navigation mesh");
    if (meshStatus.failed()) {
        error = meshStatus.message();
        return nullptr;
    }
    nav->query_ = dtAllocNavMeshQuery();
    if (nav->query_ == nullptr) {
        error = "out of memory for the navigation query";
        return nullptr;
    }
    const NavStatus queryStatus(nav->query_->init(nav->mesh_, nav->limits_.maxSearchNodes),
                                "navigation query");
    if (queryStatus.failed()) {
        error = queryStatus.message();
        return nullptr;
    }
    nav->filter_ = std::make_unique<dtQueryFilter>();
    nav->polys_.resize(static_cast<std::size_t>(nav->limits_.maxPathPolygons));
    // A corridor of n polygons crosses n - 1 shared edges, so with the start and the end it has at
    // most n + 1 corners of three floats. For 2 polygons that is 3 corners, or 9 floats.
    nav->straight_.resize(static_cast<std::size_t>(nav->limits_.maxPathPolygons + 1) * 3);
    return nav;
}

// The query goes first because it refers to the mesh. Either pointer may still be null after a
// failed creation, which Detour's free functions accept.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// Copies the first loaded tile, which is the whole mesh since it is built from a single tile; the
// result is empty when no tile is loaded.
std::vector<unsigned char> NavMesh::TileBytes() const {
    for (int t = 0; t < mesh_->getMaxTiles(); ++t) {
        // The cast selects the public const overload of getTile; the non-const one is private in
        // Detour.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(t);
        if (tile != nullptr && tile->header != nullptr && tile->data != nullptr)
            return std::vector<unsigned char>(tile->data, tile->data + tile->dataSize);
    }
    return {};
}

std::unique_ptr<NavMesh> NavMesh::FromTileBytes(const std::vector<unsigned char>& bytes,
                                                const NavQuerySettings& limits, std::string& error) {
    // The buffer must come from dtAlloc, because FromTileData hands it to Detour, which releases
    // it with dtFree. A vector's own storage could not be given away like that.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
    if (data == nullptr) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    std::copy(bytes.begin(), bytes.end(), data);
    return FromTileData(data, static_cast<int>(bytes.size()), limits, error);
}

int NavMesh::PolygonCount() const {
    int count = 0;
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Tile slots not in use have a null header. The count takes in off-mesh connections too,
        // which Detour stores as polygons.
        if (tile != nullptr && tile->header != nullptr) count += tile->header->polyCount;
    }
    return count;
}

bool NavMesh::FindNearest(const Vec3& point, Vec3& nearest, PolyRef* poly) const {
    return FindNearest(point, limits_.searchExtents, nearest, poly);
}

bool NavMesh::FindNearest(const Vec3& point, const Vec3& halfExtents, Vec3& nearest, PolyRef* poly) const {
    dtPolyRef ref = 0;
    float found[3];
    const dtStatus status = query_->findNearestPoly(&point.x, &halfExtents.x, filter_.get(), &ref, found);
    // Detour reports success with a zero reference when no polygon lies in the search box, so both
    // are tested. On failure `nearest` and `poly` are left as they were.
    if (dtStatusFailed(status) || ref == 0) return false;
    nearest = ToVec3(found);
    if (poly != nullptr) *poly = ref;
    return true;
}

NavStatus NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavPath& out) const {
    out.Clear();
    Vec3 start, end;
    PolyRef startRef = 0, endRef = 0;
    if (!FindNearest(from, start, &startRef)) {
        out.status = NavStatus::Failure(DT_INVALID_PARAM, "path start is not on the navigation mesh");
        return out.status;
    }
    if (!FindNearest(to, end, &endRef)) {
        out.status = NavStatus::Failure(DT_INVALID_PARAM, "path end is not on the navigation mesh");
        return out.status;
    }
    int count = 0;
    // When the corridor outgrows maxPathPolygons, Detour keeps its first part and sets the
    // buffer-too-small bit.
    const dtStatus found = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(), polys_.data(),
                                            &count, limits_.maxPathPolygons);
    if (dtStatusFailed(found) || count == 0) {
        out.status = NavStatus(found, "path search");
        return out.status;
    }
    // A partial path ends in the polygon closest to the goal: aim at the closest point in it.
    Vec3 target = end;
    // A corridor cut short by the buffer or node limit also ends in another polygon than endRef,
    // so it gets its new target here as well.
    if (polys_[static_cast<std::size_t>(count - 1)] != endRef)
        query_->closestPointOnPoly(polys_[static_cast<std::size_t>(count - 1)], &end.x, &target.x, nullptr);
    // StraightPath leaves the status of the straightening alone in `out`; the merged status below
    // replaces it, so that a partial search is not reported as complete.
    const NavStatus straight = StraightPath(start, target, polys_.data(), count, out);
    // The search's own detail bits (partial, out of nodes, buffer too small) carry over.
    out.status = NavStatus(
        found | (straight.raw() & DT_STATUS_DETAIL_MASK) | (dtStatusFailed(straight.raw()) ? DT_FAILURE : 0u),
        "path search");
    return out.status;
}

NavStatus NavMesh::StraightPath(const Vec3& from, const Vec3& to, const PolyRef* polys, int count,
                                NavPath& out) const {
    out.corners.clear();
    int corners = 0;
    // Derived from the buffer so that the two cannot disagree: 9 floats allow 3 corners.
    const int maxCorners = static_cast<int>(straight_.size() / 3);
    const dtStatus status = query_->findStraightPath(&from.x, &to.x, polys, count, straight_.data(), nullptr,
                                                     nullptr, &corners, maxCorners);
    // Corners are copied whatever the status says, so a path cut off at maxCorners still keeps its
    // beginning.
    for (int i = 0; i < corners; ++i)
        out.corners.push_back(ToVec3(&straight_[static_cast<std::size_t>(i) * 3]));
    out.status = NavStatus(status, "straight path");
    return out.status;
}

// Walks the outline of the polygons one by one, so an edge shared by two of them is added twice.
void NavMesh::AppendPolygonEdges(NavLines& out) const {
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (tile == nullptr || tile->header == nullptr) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are two-point links without an area or outline.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            // The modulo closes the outline: with 4 vertices, v = 3 gives the edge from vertex 3
            // back to vertex 0.
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                out.Add(ToVec3(a), ToVec3(b));
            }
        }
    }
}

void NavMesh::AppendTriangles(std::vector<Vec3>& out) const {
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (tile == nullptr || tile->header == nullptr) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            // Detail meshes exist for ground polygons, which Detour stores ahead of the off-mesh
            // ones, so the type check above also keeps p within this array.
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int k = 0; k < detail.triCount; ++k) {
                // A detail triangle takes four bytes, three indices and one of edge flags, hence
                // the stride of 4 while the loop reads 3. In a polygon of 5 vertices with vertBase
                // 10, index 6 means detail vertex 10 + 6 - 5 = 11.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + static_cast<unsigned>(k)) * 4];
                for (int j = 0; j < 3; ++j) {
                    // Indices below the polygon's vertex count name polygon vertices; the rest name
                    // the detail vertices that follow.
                    const float* v =
                        tri[j] < poly.vertCount
                            ? &tile->verts[poly.verts[tri[j]] * 3]
                            : &tile->detailVerts[(detail.vertBase + tri[j] - poly.vertCount) * 3];
                    out.push_back(ToVec3(v));
                }
            }
        }
    }
}

}  // namespace Zarno
