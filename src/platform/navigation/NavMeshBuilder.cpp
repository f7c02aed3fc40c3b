/*
 * Turns scene geometry into one Detour tile: settings are read and range-checked, triangles and
 * obstacle footprints are collected, and the Recast stages then run over both. Each stage consumes
 * the result of the one before, so their order is fixed, from voxel spans through walkable areas,
 * regions and contours to polygons. A stage that fails ends the build with nullptr and a reason
 * carrying Recast's own log text. No state is kept between calls, and the intermediate Recast
 * objects are freed on every return path.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavigationGeometry.h"
#include "platform/navigation/RecastLog.h"

namespace Zarno {
namespace {

// Polygon flag of walkable ground; Detour's default query filter accepts any set flag.
constexpr unsigned short kWalkFlag = 1;

// One deleter serves all the Recast types: overload resolution picks the matching free function,
// which is needed because Recast objects come from its own allocator and plain delete would not
// match it.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Active by its own flags and its ancestors': a scene being loaded has not activated its objects yet.
bool ActiveInTree(const GameObject& object) {
    // A single inactive or dying ancestor rules the object out, so the walk goes on up to the
    // root, whose parent is null.
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (!o->activeSelf() || o->IsDestroying()) return false;
    }
    return true;
}

bool Finite(float v) {
    return std::isfinite(v);
}

// The text is never without a cause: when Recast logged nothing, that fact is stated instead, as
// in "regions failed (Recast gave no reason)".
std::string Failed(const char* stage, const RecastLog& log) {
    std::string reason = std::string(stage) + " failed";
    const std::string problems = log.Problems();
    reason += problems.empty() ? " (Recast gave no reason)" : ": " + problems;
    return reason;
}

}  // namespace

// The first match wins, in scene, object and then component order. A disabled component is passed
// over rather than ending the search, so a later one can still supply the settings.
NavBuildSettings NavMeshBuilder::ReadSettings(Engine& engine) {
    for (const Scene* scene : engine.LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            if (!ActiveInTree(*o)) continue;
            for (NavMeshBuildSettings* s : o->GetComponents<NavMeshBuildSettings>()) {
                if (s->enabled()) return s->settings();
            }
        }
    }
    return NavBuildSettings{};
}

NavBuildSettings NavMeshBuilder::Validated(const NavBuildSettings& in, std::string& problems) {
    problems.clear();
    const NavBuildSettings defaults;
    NavBuildSettings out = in;
    // The range tests reject NaN but would let infinity pass where there is no upper bound, so
    // finiteness is tested as well. The message is put together before the value is overwritten,
    // because it has to show the rejected number.
    auto check = [&](float& value, float fallback, bool valid, const char* name, const char* rule) {
        if (valid && Finite(value)) return;
        if (!problems.empty()) problems += "; ";
        problems += Log::Join(name, " ", value, " is not ", rule, ", using ", fallback);
        value = fallback;
    };
    check(out.agentRadius, defaults.agentRadius, in.agentRadius >= 0.0f, "agentRadius", ">= 0");
    check(out.agentHeight, defaults.agentHeight, in.agentHeight > 0.0f, "agentHeight", "> 0");
    check(out.agentMaxClimb, defaults.agentMaxClimb, in.agentMaxClimb >= 0.0f, "agentMaxClimb", ">= 0");
    check(out.agentMaxSlope, defaults.agentMaxSlope, in.agentMaxSlope >= 0.0f && in.agentMaxSlope < 90.0f,
          "agentMaxSlope", "in [0, 90)");
    // The lower bound also keeps Build's divisions by the cell size away from zero.
    check(out.cellSize, defaults.cellSize, in.cellSize >= 0.01f && in.cellSize <= 10.0f, "cellSize",
          "in [0.01, 10]");
    check(out.cellHeight, defaults.cellHeight, in.cellHeight >= 0.01f && in.cellHeight <= 10.0f, "cellHeight",
          "in [0.01, 10]");
    check(out.minRegionArea, defaults.minRegionArea, in.minRegionArea >= 0.0f, "minRegionArea", ">= 0");
    check(out.maxEdgeLength, defaults.maxEdgeLength, in.maxEdgeLength >= 0.0f, "maxEdgeLength", ">= 0");
    return out;
}

void NavMeshBuilder::Collect(Engine& engine, NavBuildInput& out) {
    out.Clear();
    for (const Scene* scene : engine.LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            if (!ActiveInTree(*o)) continue;
            for (NavigationGeometry* g : o->GetComponents<NavigationGeometry>()) {
                if (!g->enabled()) continue;
                // ParsedKind writes this on both of its paths, so it holds Walkable even when the
                // name is unknown.
                NavGeometryKind kind;
                if (!g->ParsedKind(kind)) {
                    Log::Warning("navigation: '", o->Path(), "' has NavigationGeometry kind '", g->kind,
                                 "'; expected 'walkable' or 'obstacle', using walkable");
                }
                const bool ground = kind == NavGeometryKind::Walkable;
                const Mat4 toWorld = o->LocalToWorld();
                if (g->triangles.empty())
                    out.AddBox(toWorld, g->center, g->size, ground);
                else
                    out.AddTriangles(toWorld, g->triangles, ground);
                // One entry is added per component, not per object, so an object with two shapes
                // is listed twice and counts twice in the totals logged from this list.
                out.sources.push_back(o->Path());
            }
        }
    }
}

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavBuildInput& input, const NavBuildSettings& s,
                                               const NavQuerySettings& limits, std::string& error) {
    error.clear();
    if (!input.HasGround()) {
        error = "no walkable geometry";
        return nullptr;
    }
    RecastLog log;
    const int nv = input.VertexCount();
    const int nt = input.TriangleCount();
    const float* verts = input.vertices.data();
    const int* tris = input.indices.data();

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast works in whole cells. Height and radius round up so that the agent gets at least the
    // room it needs, and climb rounds down so that no step is higher than allowed. With both cell
    // sizes at 0.25, a height of 1.9 becomes 8 cells, a climb of 0.4 becomes 1 and a radius of 0.6
    // becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // A length below one cell truncates to 0, which Recast takes as no limit on the edge length.
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Recast counts region areas in cells, so the area is divided by that of one cell: 2 at a cell
    // size of 0.25 gives 2 / 0.0625 = 32 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    // The cell count is checked in double before rcCalcGridSize stores width and height as ints,
    // so a huge extent cannot overflow them. The negated comparison also refuses a NaN span, which
    // a plain greater-than test would let through. At a cell size of 0.25 the limit is reached by
    // a square of 1024 m, which is 4096 cells a side.
    const double spanX = std::ceil((cfg.bmax[0] - cfg.bmin[0]) / cfg.cs);
    const double spanZ = std::ceil((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs);
    if (!(spanX * spanZ <= static_cast<double>(kMaxColumns))) {
        error =
            Log::Join("the geometry spans ", cfg.bmax[0] - cfg.bmin[0], " m x ", cfg.bmax[2] - cfg.bmin[2],
                      " m, more than ", kMaxColumns, " cells of ", cfg.cs, " m; raise cellSize");
        return nullptr;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // Voxelise: ground triangles flat enough to stand on become walkable, everything else solid.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&log, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = Failed("heightfield", log);
        return nullptr;
    }
    // rcMarkWalkableTriangles only sets the entries of triangles within the slope limit and leaves
    // the rest alone, so the array has to start out as unwalkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&log, cfg.walkableSlopeAngle, verts, nv, tris, nt, areas.data());
    // The slope test knows nothing of obstacles and marks their flat tops as well. Clearing those
    // entries keeps the triangles in the voxel field as solid matter without a walkable surface.
    for (int t = 0; t < nt; ++t) {
        if (input.ground[static_cast<std::size_t>(t)] == 0) areas[static_cast<std::size_t>(t)] = RC_NULL_AREA;
    }
    if (!rcRasterizeTriangles(&log, verts, nv, tris, areas.data(), nt, *solid, cfg.walkableClimb)) {
        error = Failed("rasterising", log);
        return nullptr;
    }
    // This filter makes an unwalkable span walkable when it lies within climbing reach of a
    // walkable one below it. That opens kerbs and steps, but also low obstacles, which is why the
    // footprints are cleared later on. It runs before the other two filters because they only take
    // walkability away, and it could give back what they removed.
    rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&log, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = Failed("compact heightfield", log);
        return nullptr;
    }
    // The compact heightfield does not refer back to the spans, so their memory can go before the
    // later stages allocate theirs.
    solid.reset();
    // Obstacles are never walkable, even where they are low enough to step onto; their footprints are
    // cleared before the erosion so that the agent radius is kept from them as from walls. Their height
    // span gets two cells of slack: voxel tops are rounded up, and cell arithmetic in floats may lose one.
    for (const NavBuildInput::Footprint& fp : input.footprints) {
        // Recast wants a vertex count while the hull is a flat list of x, y and z, so a footprint
        // with four corners has 12 floats and is passed as 4.
        rcMarkConvexPolyArea(&log, fp.hull.data(), static_cast<int>(fp.hull.size() / 3),
                             fp.minY - 2.0f * cfg.ch, fp.maxY + 2.0f * cfg.ch, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&log, cfg.walkableRadius, *chf)) {
        error = Failed("eroding by the agent radius", log);
        return nullptr;
    }
    // rcBuildRegions grows its regions from the distances stored here, so this call has to come
    // first.
    if (!rcBuildDistanceField(&log, *chf)) {
        error = Failed("distance field", log);
        return nullptr;
    }
    // The border size is 0 because the whole area becomes a single tile, with no neighbours whose
    // edges it would have to meet.
    if (!rcBuildRegions(&log, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = Failed("regions", log);
        return nullptr;
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&log, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = Failed("contours", log);
        return nullptr;
    }
    RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&log, *contours, cfg.maxVertsPerPoly, *pmesh)) {
        error = Failed("polygon mesh", log);
        return nullptr;
    }
    // Recast does not treat an empty mesh as a failure. Without this test it would reach
    // dtCreateNavMeshData, which refuses it, and the message would hide the real cause.
    if (pmesh->npolys == 0) {
        error =
            "no walkable area is left: the ground is steeper than agentMaxSlope, narrower than twice "
            "agentRadius, lower than agentHeight under what is above it, covered by obstacles, or in "
            "pieces smaller than minRegionArea";
        return nullptr;
    }
    RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&log, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = Failed("detail mesh", log);
        return nullptr;
    }
    // rcBuildPolyMesh leaves the flags to its caller. A polygon without any flag is rejected by
    // the default query filter, so without this loop no path could be found.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes the agent's size in world units, so these come from the settings and not from
    // the rounded cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    // The polygon vertices are still in cell units; the cell sizes and the lower bound let Detour
    // turn them back into world positions.
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Detour allocates the data only when it succeeds, so the failure path has nothing to release.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = Log::Join("Detour refused the polygon mesh (", pmesh->nverts, " vertices, ", pmesh->npolys,
                          " polygons; at most 65535 vertices fit in one mesh)");
        return nullptr;
    }
    return NavMesh::FromTileData(data, size, limits, error);
}

}  // namespace Zarno
