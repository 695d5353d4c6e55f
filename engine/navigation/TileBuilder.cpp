#include "engine/navigation/TileBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {

TileData::~TileData() { dtFree(data_); }

TileData& TileData::operator=(TileData&& other) noexcept {
    if (this != &other) {
        dtFree(data_);
        data_ = other.data_;
        size_ = other.size_;
        other.data_ = nullptr;
    }
    return *this;
}

unsigned char* TileData::Release() {
    unsigned char* d = data_;
    data_ = nullptr;
    return d;
}

namespace {

struct FreeRecast {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, FreeRecast>;

constexpr unsigned short kWalkFlag = 1;  // every walkable polygon; the query filter passes it

rcConfig MakeConfig(const TileRequest& r, const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);  // 12 m
    cfg.maxSimplificationError = 1.3f;                   // cells
    cfg.minRegionArea = 8 * 8;                           // cells; islands smaller than this go
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    // Wide enough that eroding by the radius and the ledge filter at the outer cells
    // never reach the tile's own area.
    cfg.borderSize = cfg.walkableRadius + 3;
    const int cellsX = static_cast<int>(std::lround((r.area.max.x - r.area.min.x) / cfg.cs));
    const int cellsZ = static_cast<int>(std::lround((r.area.max.z - r.area.min.z) / cfg.cs));
    cfg.tileSize = std::max(cellsX, cellsZ);
    cfg.width = cellsX + 2 * cfg.borderSize;
    cfg.height = cellsZ + 2 * cfg.borderSize;
    const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = r.area.min.x - pad;
    // On a grid of whole cells from height 0, raised by a thousandth of a cell: Recast
    // rounds the top of a surface up to the next cell boundary, and a top that lies on
    // one (ground at height 0) then stays there instead of rising by a whole cell.
    cfg.bmin[1] = (std::floor(r.geometry->bounds.min.y / cfg.ch) - 1) * cfg.ch + cfg.ch * 1e-3f;
    cfg.bmin[2] = r.area.min.z - pad;
    cfg.bmax[0] = cfg.bmin[0] + static_cast<float>(cfg.width) * cfg.cs;
    cfg.bmax[1] = r.geometry->bounds.max.y + s.agentHeight;
    cfg.bmax[2] = cfg.bmin[2] + static_cast<float>(cfg.height) * cfg.cs;
    return cfg;
}

// The triangles whose box overlaps the heightfield along x and z.
void TrianglesInside(const NavGeometry& g, const rcConfig& cfg, std::vector<int>& out) {
    const float* v = g.vertices.data();
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* p = v + 3 * g.triangles[t + static_cast<size_t>(k)];
            lo[0] = std::min(lo[0], p[0]), hi[0] = std::max(hi[0], p[0]);
            lo[1] = std::min(lo[1], p[2]), hi[1] = std::max(hi[1], p[2]);
        }
        if (hi[0] < cfg.bmin[0] || lo[0] > cfg.bmax[0] || hi[1] < cfg.bmin[2] || lo[1] > cfg.bmax[2]) continue;
        out.insert(out.end(), g.triangles.begin() + static_cast<long>(t), g.triangles.begin() + static_cast<long>(t) + 3);
    }
}

// Beyond the surface's own edges, every column repeats the nearest column inside them:
// ground that reaches the edge is not eroded there, so the mesh runs right up to the
// edge, where the tiles of a neighbouring surface join it.
void ExtendOpenEdges(rcContext& ctx, rcHeightfield& hf, const NavBounds& surface, int mergeClimb) {
    auto cell = [&](float world, int axis) {
        return static_cast<int>(std::lround((world - hf.bmin[axis]) / hf.cs));
    };
    const int x0 = std::clamp(cell(surface.min.x, 0), 0, hf.width), x1 = std::clamp(cell(surface.max.x, 0), 0, hf.width);
    const int z0 = std::clamp(cell(surface.min.z, 2), 0, hf.height), z1 = std::clamp(cell(surface.max.z, 2), 0, hf.height);
    if (x0 >= x1 || z0 >= z1) return;
    for (int z = 0; z < hf.height; ++z)
        for (int x = 0; x < hf.width; ++x) {
            if (x >= x0 && x < x1 && z >= z0 && z < z1) continue;
            const int sx = std::clamp(x, x0, x1 - 1), sz = std::clamp(z, z0, z1 - 1);
            hf.spans[x + z * hf.width] = nullptr;  // its spans stay in the pool, freed with it
            for (const rcSpan* s = hf.spans[sx + sz * hf.width]; s; s = s->next)
                rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(s->smin), static_cast<unsigned short>(s->smax),
                          static_cast<unsigned char>(s->area), mergeClimb);
        }
}

// Walkable spans beside a drop deeper than the climb become unwalkable, so that an agent
// never steps off an edge it could not climb back. Recast's own ledge filter also drops
// spans whose neighbours rise on one side and fall on the other by more than the climb
// together, which loses every ramp steeper than atan(climb / (2 cells)); the triangles'
// slope test already keeps steep ground out, so that part is left out here.
void FilterDrops(rcHeightfield& hf, int walkableHeight, int walkableClimb) {
    constexpr int kMaxHeight = 0xffff;
    static constexpr int dx[4] = {-1, 0, 1, 0}, dz[4] = {0, 1, 0, -1};
    for (int z = 0; z < hf.height; ++z)
        for (int x = 0; x < hf.width; ++x)
            for (rcSpan* s = hf.spans[x + z * hf.width]; s; s = s->next) {
                if (s->area == RC_NULL_AREA) continue;
                const int bot = static_cast<int>(s->smax);
                const int top = s->next ? static_cast<int>(s->next->smin) : kMaxHeight;
                int lowest = kMaxHeight;  // the deepest drop to a neighbour floor one can stand on
                for (int d = 0; d < 4; ++d) {
                    const int nx = x + dx[d], nz = z + dz[d];
                    if (nx < 0 || nz < 0 || nx >= hf.width || nz >= hf.height) {
                        lowest = std::min(lowest, -walkableClimb - bot);
                        continue;
                    }
                    const rcSpan* ns = hf.spans[nx + nz * hf.width];
                    // The open space below the neighbour's first span counts as a floor far down.
                    int nbot = -walkableClimb, ntop = ns ? static_cast<int>(ns->smin) : kMaxHeight;
                    if (std::min(top, ntop) - std::max(bot, nbot) > walkableHeight) lowest = std::min(lowest, nbot - bot);
                    for (; ns; ns = ns->next) {
                        nbot = static_cast<int>(ns->smax);
                        ntop = ns->next ? static_cast<int>(ns->next->smin) : kMaxHeight;
                        if (std::min(top, ntop) - std::max(bot, nbot) > walkableHeight) lowest = std::min(lowest, nbot - bot);
                    }
                }
                if (lowest < -walkableClimb) s->area = RC_NULL_AREA;
            }
}

}  // namespace

TileData BuildTile(const TileRequest& r, const NavMeshBuildSettings& s) {
    if (!r.geometry || r.geometry->triangleCount() == 0 || r.area.empty) return {};
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(r, s);

    std::vector<int> tris;
    TrianglesInside(*r.geometry, cfg, tris);
    if (tris.empty()) return {};
    const int nt = static_cast<int>(tris.size() / 3);

    RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
    std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
    const float* verts = r.geometry->vertices.data();
    const int nv = r.geometry->vertexCount();
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *hf, cfg.walkableClimb)) return {};
    ExtendOpenEdges(ctx, *hf, r.surface, cfg.walkableClimb);

    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    FilterDrops(*hf, cfg.walkableHeight, cfg.walkableClimb);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return {};
    hf.reset();
    // Before the erosion, so that the agent radius is kept clear around blocked ground too.
    for (const NavBlockedArea& b : r.geometry->blocked)
        rcMarkConvexPolyArea(&ctx, b.corners, 4, b.bottom, b.top, RC_NULL_AREA, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    // Layer partitioning: nearly as fast as monotone and without its long slivers;
    // watershed is half as slow again.
    if (!rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea)) return {};

    RecastPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return {};
    if (cset->nconts == 0) return {};
    RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return {};
    RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return {};
    if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) return {};
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // Detour takes a tile's bounds for its whole cell (queries are clamped to them), so the
    // tile claims the cell and its vertices are counted from the cell's corner.
    const int dx = static_cast<int>(std::lround((r.area.min.x - r.cell.min.x) / cfg.cs));
    const int dz = static_cast<int>(std::lround((r.area.min.z - r.cell.min.z) / cfg.cs));
    for (int i = 0; i < pmesh->nverts; ++i) {
        pmesh->verts[3 * i] = static_cast<unsigned short>(pmesh->verts[3 * i] + dx);
        pmesh->verts[3 * i + 2] = static_cast<unsigned short>(pmesh->verts[3 * i + 2] + dz);
    }
    pmesh->bmin[0] = r.cell.min.x;
    pmesh->bmin[2] = r.cell.min.z;
    pmesh->bmax[0] = r.cell.max.x;
    pmesh->bmax[2] = r.cell.max.z;

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    p.tileX = r.tileX;
    p.tileY = r.tileZ;
    p.tileLayer = r.layer;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return {};
    return TileData(data, size);
}

}  // namespace engine
