/*
 * Turns world-space triangles into Detour tile data through Recast's chain of stages: triangles
 * are rasterized into a voxel heightfield, which is filtered, compacted, eroded, cut into regions,
 * traced as contours and meshed as polygons. Every stage reads the result of the one before, so
 * their order is fixed. A failed stage or an empty result ends the build with false, and the
 * scratch struct then frees whatever was made so far. The builder keeps its settings and a
 * reusable area buffer between calls, so one instance can run one build at a time.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{

namespace
{
// Recast's working data of one tile, freed however the build ends.
struct TileScratch
{
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* mesh = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // Runs on every return of BuildTile. Stages that were not reached are still null, which the
    // rcFree functions accept.
    ~TileScratch()
    {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(mesh);
        rcFreePolyMeshDetail(detail);
    }
};
} // namespace

// The false switches off the Recast context's logging and timers.
NavMeshBuilder::NavMeshBuilder(const NavMeshSettings& settings)
    : _settings(settings), _context(std::make_unique<rcContext>(false))
{
}

// Defined here because the header only forward-declares rcContext, and the unique_ptr needs the
// complete type to delete it.
NavMeshBuilder::~NavMeshBuilder() = default;

// The border must be wider than the agent's radius: erosion eats inward from the edge of the voxel
// grid and would otherwise leave gaps between tiles. With radius 0.5 and cell size 0.1667 it is
// ceil(2.9994) + 3 = 6 voxels.
int NavMeshBuilder::BorderSize() const
{
    return static_cast<int>(std::ceil(_settings.agentRadius / _settings.cellSize)) + 3;
}

bool NavMeshBuilder::BuildTile(const std::vector<float>& vertices, const std::vector<int>& triangles,
                               const std::vector<unsigned char>& walkable, const float* tileMin, const float* tileMax,
                               int tileX, int tileY, unsigned char*& data, int& size, int& polygonCount)
{
    // The outputs are cleared first, so that a false return leaves the caller no data to free.
    data = nullptr;
    size = 0;
    polygonCount = 0;
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    if (triangleCount == 0)
        return false;

    rcConfig config{};
    config.cs = _settings.cellSize;
    config.ch = _settings.cellHeight;
    config.walkableSlopeAngle = _settings.agentMaxSlope;
    // Sizes are rounded to the cautious side: height and radius up, climb down. With the default
    // settings that gives 20 voxels of headroom, 4 of climb and 3 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(_settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(_settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(_settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Turns square units into a count of cells: 2 / (0.1667 * 0.1667) is 71.97, so 71 cells.
    config.minRegionArea = static_cast<int>(_settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = config.minRegionArea * 10;
    // Detour polygons hold at most 6 vertices, so a larger value could not be turned into tile
    // data.
    config.maxVertsPerPoly = 6;
    config.tileSize = _settings.tileSize;
    config.borderSize = BorderSize();
    // The grid covers the tile and the border on both sides: 64 + 2 * 6 = 76 voxels with the
    // default settings.
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcVcopy(config.bmin, tileMin);
    rcVcopy(config.bmax, tileMax);
    // The bounds must grow by the same border as the grid, or the voxels would be shifted against
    // the world. Height has no border, so y stays.
    config.bmin[0] -= config.borderSize * config.cs;
    config.bmin[2] -= config.borderSize * config.cs;
    config.bmax[0] += config.borderSize * config.cs;
    config.bmax[2] += config.borderSize * config.cs;

    // Walkable ground where a triangle faces up gently enough; everything an obstacle marks is not.
    _areas.assign(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    // The slope limit as the least y of a unit normal: 45 degrees gives about 0.707. A triangle
    // wound to face down has a negative y and stays unwalkable.
    const float walkableY = std::cos(_settings.agentMaxSlope / 180.0f * 3.14159265f);
    for (int t = 0; t < triangleCount; ++t)
    {
        // An obstacle keeps the null area but is still rasterized below, so it takes up space and
        // blocks the ground it covers.
        if (!walkable[static_cast<std::size_t>(t)])
            continue;
        const float* a = &vertices[static_cast<std::size_t>(triangles[static_cast<std::size_t>(t) * 3]) * 3];
        const float* b = &vertices[static_cast<std::size_t>(triangles[static_cast<std::size_t>(t) * 3 + 1]) * 3];
        const float* c = &vertices[static_cast<std::size_t>(triangles[static_cast<std::size_t>(t) * 3 + 2]) * 3];
        float e0[3], e1[3], n[3];
        rcVsub(e0, b, a);
        rcVsub(e1, c, a);
        rcVcross(n, e0, e1);
        const float length = std::sqrt(rcVdot(n, n));
        // The length test keeps a triangle without area from dividing by zero; it stays
        // unwalkable.
        if (length > 0.0f && n[1] / length > walkableY)
            _areas[static_cast<std::size_t>(t)] = RC_WALKABLE_AREA;
    }

    TileScratch scratch;
    scratch.solid = rcAllocHeightfield();
    if (!scratch.solid ||
        !rcCreateHeightfield(_context.get(), *scratch.solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch) ||
        !rcRasterizeTriangles(_context.get(), vertices.data(), vertexCount, triangles.data(), _areas.data(),
                              triangleCount, *scratch.solid, config.walkableClimb))
        return false;
    // This filter comes first because it can make low steps walkable again, which would undo what
    // the ledge filter has ruled out.
    rcFilterLowHangingWalkableObstacles(_context.get(), config.walkableClimb, *scratch.solid);
    rcFilterLedgeSpans(_context.get(), config.walkableHeight, config.walkableClimb, *scratch.solid);
    rcFilterWalkableLowHeightSpans(_context.get(), config.walkableHeight, *scratch.solid);

    scratch.compact = rcAllocCompactHeightfield();
    // Erosion comes before the regions, so that they are made from ground that already keeps the
    // agent's radius from walls. The regions in turn need the distance field.
    if (!scratch.compact ||
        !rcBuildCompactHeightfield(_context.get(), config.walkableHeight, config.walkableClimb, *scratch.solid,
                                   *scratch.compact) ||
        !rcErodeWalkableArea(_context.get(), config.walkableRadius, *scratch.compact) ||
        !rcBuildDistanceField(_context.get(), *scratch.compact) ||
        !rcBuildRegions(_context.get(), *scratch.compact, config.borderSize, config.minRegionArea,
                        config.mergeRegionArea))
        return false;

    scratch.contours = rcAllocContourSet();
    if (!scratch.contours || !rcBuildContours(_context.get(), *scratch.compact, config.maxSimplificationError,
                                              config.maxEdgeLen, *scratch.contours))
        return false;
    // No contours means that no walkable ground was left, for example after erosion: an empty
    // tile, not an error.
    if (scratch.contours->nconts == 0)
        return false;
    scratch.mesh = rcAllocPolyMesh();
    if (!scratch.mesh || !rcBuildPolyMesh(_context.get(), *scratch.contours, config.maxVertsPerPoly, *scratch.mesh))
        return false;
    scratch.detail = rcAllocPolyMeshDetail();
    if (!scratch.detail ||
        !rcBuildPolyMeshDetail(_context.get(), *scratch.mesh, *scratch.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *scratch.detail))
        return false;
    if (scratch.mesh->nverts == 0 || scratch.mesh->npolys == 0)
        return false;

    // Every polygon is of the one walkable area (0) and can be walked (flag 1).
    for (int i = 0; i < scratch.mesh->npolys; ++i)
    {
        // Query filters compare these flags with their include flags, and a polygon with flags 0
        // would pass none of them.
        scratch.mesh->areas[i] = 0;
        scratch.mesh->flags[i] = 1;
    }

    dtNavMeshCreateParams params;
    // The fields not set below, such as those for off-mesh links, must read as zero or null.
    std::memset(&params, 0, sizeof(params));
    params.verts = scratch.mesh->verts;
    params.vertCount = scratch.mesh->nverts;
    params.polys = scratch.mesh->polys;
    params.polyAreas = scratch.mesh->areas;
    params.polyFlags = scratch.mesh->flags;
    params.polyCount = scratch.mesh->npolys;
    params.nvp = scratch.mesh->nvp;
    params.detailMeshes = scratch.detail->meshes;
    params.detailVerts = scratch.detail->verts;
    params.detailVertsCount = scratch.detail->nverts;
    params.detailTris = scratch.detail->tris;
    params.detailTriCount = scratch.detail->ntris;
    // Detour takes these three in world units, unlike the voxel counts in the config.
    params.walkableHeight = _settings.agentHeight;
    params.walkableRadius = _settings.agentRadius;
    params.walkableClimb = _settings.agentMaxClimb;
    params.tileX = tileX;
    params.tileY = tileY;
    params.tileLayer = 0;
    // The contour stage took the border off again, so these are the bounds of the tile itself, not
    // the widened ones of the config.
    rcVcopy(params.bmin, scratch.mesh->bmin);
    rcVcopy(params.bmax, scratch.mesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    // Detour allocates the data; from here on it belongs to the caller, who adds it to a mesh or
    // frees it with dtFree.
    if (!dtCreateNavMeshData(&params, &data, &size))
    {
        data = nullptr;
        size = 0;
        return false;
    }
    polygonCount = scratch.mesh->npolys;
    return true;
}

} // namespace engine
