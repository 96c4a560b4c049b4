/*
 * Owns the navigation mesh, the query object and the agent crowd, and keeps them in step with the
 * sources and agents that register. Loading a scene builds the whole mesh, and unloading drops it.
 * In between, source changes mark tiles dirty, and the Update phase rebuilds those before it steps
 * the crowd. Query and crowd refer to the mesh, so the three are made and dropped together, and
 * agents are placed again after a rebuild if they lost their place. Each agent's _crowdIndex and
 * the _agentsByIndex table must agree; CrowdAgent checks this before anyone touches the crowd.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace engine
{

// Path buffers are handed straight to Detour as polygon references, and Build splits its tile and
// polygon bits for 32-bit references.
static_assert(std::is_same_v<dtPolyRef, std::uint32_t>, "NavMeshPath keeps 32-bit polygon references");

namespace
{
// Limits how many nodes one path search can visit; a search that runs out of them ends with a
// partial path.
constexpr int MaxQueryNodes = 2048;
// The crowd's first size; it doubles as agents join.
constexpr int FirstCrowdCapacity = 256;
// How far from a requested destination the mesh is looked for.
constexpr float DestinationSearch = 5.0f;

Vector3 FromDt(const float* p)
{
    return Vector3{p[0], p[1], p[2]};
}

// Called from the constructor's initializer list, so that bad settings throw before the builder is
// made from them.
NavMeshSettings Validated(NavMeshSettings settings)
{
    settings.Validate();
    return settings;
}

// Every polygon is of area 0; a mask without that bit finds nothing.
dtQueryFilter FilterFor(int areaMask)
{
    dtQueryFilter filter;
    // A polygon passes when it shares a bit with the include flags. A mask of -1 has bit 0 set and
    // lets the polygons through; a mask of 2 gives 0 and rejects them.
    filter.setIncludeFlags((areaMask & 1) ? 0xFFFF : 0);
    filter.setExcludeFlags(0);
    return filter;
}

// Height is ignored because a tile is a column over its square. The border counts as part of the
// tile: with a border of 1, a source that ends 0.5 before the tile's edge still overlaps.
bool OverlapsXZ(const Bounds& bounds, const float* min, const float* max, float border)
{
    const Vector3 low = bounds.Min(), high = bounds.Max();
    return low.x <= max[0] + border && high.x >= min[0] - border && low.z <= max[2] + border &&
           high.z >= min[2] - border;
}

// Turns the agent's fields into valid crowd parameters: radius 0.5 gives a query range of 6 and an
// optimization range of 15. Obstacle avoidance is left out, so callers have to add it.
dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent, float maxRadius)
{
    dtCrowdAgentParams params;
    std::memset(&params, 0, sizeof(params));
    // The crowd is set up for radii up to maxRadius, so a larger agent is held to that.
    params.radius = std::clamp(agent.Radius(), 0.01f, maxRadius);
    params.height = std::max(agent.Height(), 0.01f);
    params.maxAcceleration = std::max(agent.Acceleration(), 0.0f);
    params.maxSpeed = std::max(agent.Speed(), 0.0f);
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    return params;
}
} // namespace

void NavigationWorld::MeshDeleter::operator()(dtNavMesh* mesh) const
{
    dtFreeNavMesh(mesh);
}
void NavigationWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const
{
    dtFreeNavMeshQuery(query);
}
void NavigationWorld::CrowdDeleter::operator()(dtCrowd* crowd) const
{
    dtFreeCrowd(crowd);
}

NavigationWorld::NavigationWorld(Engine& engine, NavMeshSettings settings)
    : _engine(engine), _settings(Validated(settings)), _filter(std::make_unique<dtQueryFilter>()),
      _builder(std::make_unique<NavMeshBuilder>(_settings)),
      _crowdCapacity(std::min(FirstCrowdCapacity, _settings.maxAgents))
{
    *_filter = FilterFor(-1);
    _sources.reserve(256);
    _agents.reserve(256);
    // The handlers capture this, so they must be unsubscribed before the world goes; OnShutdown
    // does that.
    _sceneLoaded = _engine.Scenes().SceneLoaded.Subscribe([this](Scene&) { Build(); });
    _sceneUnloaded = _engine.Scenes().SceneUnloaded.Subscribe([this](Scene&) { DropMesh(); });
}

NavigationWorld::~NavigationWorld()
{
    // Agents and sources can outlast this call, so their pointers back to the world are cleared; a
    // source that is disabled later then does nothing.
    for (NavMeshAgent* agent : _agents)
    {
        agent->_world = nullptr;
        agent->_crowdIndex = -1;
    }
    for (NavMeshSource* source : _sources)
        source->_world = nullptr;
}

void NavigationWorld::OnShutdown()
{
    _shutDown = true;
    _engine.Scenes().SceneLoaded.Unsubscribe(_sceneLoaded);
    _engine.Scenes().SceneUnloaded.Unsubscribe(_sceneUnloaded);
}

void NavigationWorld::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::Update || _shutDown)
        return;
    // Changed tiles come first, so that the crowd steps over the ground as it is now.
    RebuildChanged();
    Tick(Time::DeltaTime());
}

int NavigationWorld::TileCount() const
{
    if (!_mesh)
        return 0;
    const dtNavMesh* mesh = _mesh.get();
    int count = 0;
    // The mesh has a fixed number of slots; a slot without a header holds no tile.
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header)
            ++count;
    return count;
}

int NavigationWorld::PlacedAgentCount() const
{
    int count = 0;
    for (const NavMeshAgent* agent : _agents)
        if (CrowdAgent(*agent))
            ++count;
    return count;
}

// ---- Building ----

void NavigationWorld::Build()
{
    // Set before anything can fail. If the set-up below does fail, a later source change finds
    // _built without a mesh and asks for another full build.
    _built = true;
    _fullBuildPending = false;
    _dirtyTiles.clear();
    for (NavMeshAgent* agent : _agents)
        agent->_crowdIndex = -1; // the crowd goes with the old mesh
    _agentsByIndex.clear();
    // Crowd and query point into the mesh, so they are released before it.
    _crowd.reset();
    _query.reset();
    _mesh.reset();
    if (_sources.empty())
    {
        // Without a crowd the agents stay registered but unplaced, until a later build gives them
        // ground.
        AfterMeshChange(true);
        return;
    }

    Bounds bounds = _sources.front()->WorldBounds();
    for (const NavMeshSource* source : _sources)
        bounds.Encapsulate(source->WorldBounds());
    // The tile grid counts from here until the next full build. Ground added below this corner
    // gets negative tile coordinates.
    _origin = bounds.Min();
    _tileWidth = static_cast<float>(_settings.tileSize) * _settings.cellSize;
    // With 64 voxels of 0.1667 a tile is about 10.67 wide, so a scene 100 wide takes ceil(9.37) =
    // 10 tiles. Flat or empty bounds still give one.
    const int tilesX = std::max(1, static_cast<int>(std::ceil(bounds.Size().x / _tileWidth)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil(bounds.Size().z / _tileWidth)));
    // Room for four times the tiles the scene starts with, so that the world can grow at run time.
    const int tileBits =
        std::clamp(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tilesX * tilesZ * 4)))), 4, 14);
    // Tile and polygon numbers share 22 bits of a reference, which leaves Detour the 10 it needs
    // to tell reused tiles apart. A scene of 10 by 10 tiles asks for 400 slots, rounded up to 512:
    // 9 tile bits, 13 polygon bits and so 8192 polygons a tile. More tiles mean fewer polygons in
    // each.
    const int polygonBits = 22 - tileBits;
    _maxPolygonsPerTile = 1 << polygonBits;

    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    dtVcopy(params.orig, &_origin.x);
    params.tileWidth = _tileWidth;
    params.tileHeight = _tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = _maxPolygonsPerTile;
    _mesh.reset(dtAllocNavMesh());
    if (!_mesh || dtStatusFailed(_mesh->init(&params)))
    {
        Log::Error("Navigation mesh could not be set up for " + std::to_string(tilesX * tilesZ) + " tiles");
        _mesh.reset();
        AfterMeshChange(true);
        return;
    }
    // Room for every agent there is now, so that placing them makes the crowd over no more.
    int capacity = _crowdCapacity;
    // Doubles until the agents fit or the limit is reached: 600 agents take 256 to 512 and then to
    // 1024.
    while (capacity < static_cast<int>(_agents.size()) && capacity < _settings.maxAgents)
        capacity = std::min(capacity * 2, _settings.maxAgents);
    _query.reset(dtAllocNavMeshQuery());
    // Mesh, query and crowd stand or fall together. Other methods test just one of these pointers
    // and rely on the rest being there.
    if (!_query || dtStatusFailed(_query->init(_mesh.get(), MaxQueryNodes)) || !CreateCrowd(capacity))
    {
        Log::Error("Navigation queries or the agent crowd could not be set up");
        _crowd.reset();
        _query.reset();
        _mesh.reset();
        AfterMeshChange(true);
        return;
    }

    // A tile that does not fit does not stop the loop: BuildTile stands before room in the
    // condition, so it is called for the remaining tiles too.
    bool room = true;
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x)
            room = BuildTile(x, z) && room;
    // A full build only warns here. RebuildChanged answers the same failure with a full build, so
    // asking for another one from here could go on without end.
    if (!room)
        Log::Warning("Navigation mesh: " + std::to_string(tilesX * tilesZ) +
                     " tiles did not fit; some ground is left out");
    // Records where each source was at this build, so that a later change can also redo the tiles
    // it leaves.
    for (NavMeshSource* source : _sources)
    {
        source->_builtBounds = source->WorldBounds();
        source->_built = true;
    }
    AfterMeshChange(true);
}

// Builds the new crowd aside and replaces the current one only once it is ready. On success the
// index table is empty, so the caller has to add the agents again.
bool NavigationWorld::CreateCrowd(int capacity)
{
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, _settings.maxAgentRadius, _mesh.get()))
        return false;
    // Avoidance qualities Low, Medium, Good, High.
    dtObstacleAvoidanceParams avoidance;
    // Starts from the crowd's own defaults, so that the values not set below stay valid.
    std::memcpy(&avoidance, crowd->getObstacleAvoidanceParams(0), sizeof(avoidance));
    // The columns are divisions, rings and depth of the velocity sampling. Row i belongs to the
    // avoidance type of value i + 1, as None has no row.
    const unsigned char quality[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i)
    {
        avoidance.velBias = 0.5f;
        avoidance.adaptiveDivs = quality[i][0];
        avoidance.adaptiveRings = quality[i][1];
        avoidance.adaptiveDepth = quality[i][2];
        crowd->setObstacleAvoidanceParams(i, &avoidance);
    }
    _crowd = std::move(crowd);
    _crowdCapacity = capacity;
    _agentsByIndex.assign(static_cast<std::size_t>(capacity), nullptr);
    return true;
}

// A crowd can't be made larger in place: a larger one takes over every agent where it stands, with its
// velocity, its destination and the way it moves.
bool NavigationWorld::GrowCrowd()
{
    // At the agent limit there is nothing to grow to, and PlaceAgent then reports the crowd as
    // full.
    if (!_crowd || _crowdCapacity >= _settings.maxAgents)
        return false;
    // A copy of what must survive the change, since the crowd agents belong to the old crowd and
    // are freed with it.
    struct Carried
    {
        NavMeshAgent* agent;
        dtCrowdAgentParams params;
        float position[3], velocity[3], newVelocity[3], desiredVelocity[3], targetVelocity[3];
        bool movesByVelocity;
    };
    std::vector<Carried> carried;
    carried.reserve(_agentsByIndex.size());
    for (NavMeshAgent* agent : _agentsByIndex)
        if (const dtCrowdAgent* crowdAgent = agent ? CrowdAgent(*agent) : nullptr)
        {
            Carried c{agent, crowdAgent->params,
                      {},    {},
                      {},    {},
                      {},    crowdAgent->targetState == DT_CROWDAGENT_TARGET_VELOCITY};
            dtVcopy(c.position, crowdAgent->npos);
            dtVcopy(c.velocity, crowdAgent->vel);
            dtVcopy(c.newVelocity, crowdAgent->nvel);
            dtVcopy(c.desiredVelocity, crowdAgent->dvel);
            // Detour keeps a requested velocity in targetPos, so this is a velocity only when
            // movesByVelocity is set; otherwise it goes unused.
            dtVcopy(c.targetVelocity, crowdAgent->targetPos);
            carried.push_back(c);
        }
    // The old crowd is held until the new one is ready, so that a failure can put crowd, table and
    // capacity back as they were.
    std::unique_ptr<dtCrowd, CrowdDeleter> before = std::move(_crowd);
    const std::vector<NavMeshAgent*> beforeByIndex = _agentsByIndex;
    const int beforeCapacity = _crowdCapacity;
    if (!CreateCrowd(std::min(_crowdCapacity * 2, _settings.maxAgents)))
    {
        _crowd = std::move(before);
        _agentsByIndex = beforeByIndex;
        _crowdCapacity = beforeCapacity;
        return false;
    }
    for (const Carried& c : carried)
    {
        NavMeshAgent& agent = *c.agent;
        // The new crowd is larger than the old one, so there is a place for each carried agent.
        // The index can differ from before, as the old table may have had gaps; that is why agent
        // and table are both written.
        const int index = _crowd->addAgent(c.position, &c.params);
        agent._crowdIndex = index;
        _agentsByIndex[static_cast<std::size_t>(index)] = &agent;
        dtCrowdAgent& moved = *_crowd->getEditableAgent(index);
        // Adding an agent starts it at rest, so its motion is put back here, or growing the crowd
        // would make walking agents stop.
        dtVcopy(moved.vel, c.velocity);
        dtVcopy(moved.nvel, c.newVelocity);
        dtVcopy(moved.dvel, c.desiredVelocity);
        // An agent follows either a velocity or a destination. One that has arrived gets neither
        // and stays where it is.
        if (c.movesByVelocity)
            _crowd->requestMoveVelocity(index, c.targetVelocity);
        else if (agent._hasDestination && !agent._arrived)
            RequestDestination(agent, agent._destination);
    }
    return true;
}

void NavigationWorld::RebuildRegion(const Bounds& bounds)
{
    // Does the work at once instead of at the next Update, together with the other tiles that are
    // already marked.
    MarkDirty(bounds);
    RebuildChanged();
}

void NavigationWorld::MarkDirty(const Bounds& bounds)
{
    if (!_built)
        return; // the build at scene load will include it
    if (!_mesh)
    {
        // With no mesh there are no tiles to mark, so the next RebuildChanged makes everything
        // from scratch.
        _fullBuildPending = true;
        return;
    }
    // A source also shapes the tiles whose border it reaches, so the area is widened by that
    // border. It must match the one BuildTile gathers sources with, or neighbouring tiles would go
    // stale.
    const float border = static_cast<float>(_builder->BorderSize()) * _settings.cellSize;
    // Floor, not a plain cast, puts ground just before the origin in tile -1 rather than 0. With
    // tiles 10.67 wide, a border of 1 and the origin at 0, bounds from 10 to 12 on x give tiles 0
    // and 1.
    const int x0 = static_cast<int>(std::floor((bounds.Min().x - border - _origin.x) / _tileWidth));
    const int x1 = static_cast<int>(std::floor((bounds.Max().x + border - _origin.x) / _tileWidth));
    const int z0 = static_cast<int>(std::floor((bounds.Min().z - border - _origin.z) / _tileWidth));
    const int z1 = static_cast<int>(std::floor((bounds.Max().z + border - _origin.z) / _tileWidth));
    // Several sources can touch the same tile in one frame; the search keeps it in the list once,
    // so it is built once.
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            if (std::find(_dirtyTiles.begin(), _dirtyTiles.end(), std::make_pair(x, z)) == _dirtyTiles.end())
                _dirtyTiles.emplace_back(x, z);
}

void NavigationWorld::RebuildChanged()
{
    // A full build covers the dirty tiles as well and clears their list.
    if (_fullBuildPending)
    {
        Build();
        return;
    }
    if (_dirtyTiles.empty())
        return;
    for (const auto& [x, z] : _dirtyTiles)
        if (!BuildTile(x, z))
        {
            // The mesh was made for fewer tiles: made again, with room for the ground there is now.
            Build();
            // Build has cleared _dirtyTiles, the list this loop runs over, so the loop must not go
            // on.
            return;
        }
    _dirtyTiles.clear();
    for (NavMeshSource* source : _sources)
    {
        source->_builtBounds = source->WorldBounds();
        source->_built = true;
    }
    // The crowd was kept here, so most work is asking for paths again; agents still off the mesh
    // are tried without a new warning.
    AfterMeshChange(false);
}

// Gathers the sources around one tile and replaces its data; tileY counts along the world's z
// axis. False means that the mesh did not accept the tile. A tile that is empty or has too many
// polygons gives true, since neither should set off a full build.
bool NavigationWorld::BuildTile(int tileX, int tileY)
{
    float tileMin[3] = {_origin.x + static_cast<float>(tileX) * _tileWidth, _origin.y,
                        _origin.z + static_cast<float>(tileY) * _tileWidth};
    float tileMax[3] = {tileMin[0] + _tileWidth, _origin.y, tileMin[2] + _tileWidth};
    const float border = static_cast<float>(_builder->BorderSize()) * _settings.cellSize;

    _vertices.clear();
    _triangles.clear();
    _walkable.clear();
    float lowest = Mathf::Infinity, highest = -Mathf::Infinity;
    for (const NavMeshSource* source : _sources)
    {
        const Bounds bounds = source->WorldBounds();
        // Sources in the border are included too, so that both sides of a tile edge are built from
        // the same ground and meet.
        if (!OverlapsXZ(bounds, tileMin, tileMax, border))
            continue;
        const std::size_t before = _triangles.size();
        source->AppendTriangles(_vertices, _triangles);
        // Resizing fills in the flag for the triangles just added and leaves the earlier ones: 12
        // of a walkable box, then 2 of an obstacle, give twelve ones and two zeros.
        _walkable.resize(_triangles.size() / 3, source->Walkable() ? 1 : 0);
        // A source that added nothing must not stretch the height range, as its bounds may be no
        // more than its object's position.
        if (_triangles.size() > before)
        {
            lowest = std::min(lowest, bounds.Min().y);
            highest = std::max(highest, bounds.Max().y);
        }
    }

    // The old tile goes first: Detour refuses a second tile in the same place, and a tile that has
    // lost its ground has to end up empty. Detour frees the old data itself, as it was added with
    // DT_TILE_FREE_DATA.
    if (const dtTileRef existing = _mesh->getTileRefAt(tileX, tileY, 0))
        _mesh->removeTile(existing, nullptr, nullptr);
    if (_triangles.empty())
        return true;
    // The height range comes from the gathered geometry, so the voxel grid spans everything in
    // this tile.
    tileMin[1] = lowest;
    tileMax[1] = highest;
    unsigned char* data = nullptr;
    int size = 0, polygons = 0;
    if (!_builder->BuildTile(_vertices, _triangles, _walkable, tileMin, tileMax, tileX, tileY, data, size, polygons))
        return true;
    // Polygon numbers have to fit the bits Build set aside for them.
    if (polygons > _maxPolygonsPerTile)
    {
        Log::Warning("Navigation tile (" + std::to_string(tileX) + ", " + std::to_string(tileY) + ") has " +
                     std::to_string(polygons) + " polygons, more than the " + std::to_string(_maxPolygonsPerTile) +
                     " a tile can hold; it is left out");
        dtFree(data);
        return true;
    }
    // The mesh takes over the data only when this succeeds, so after a failure it is freed here.
    // Running out of tile slots is one such failure, and a full build with more slots can mend it.
    if (dtStatusFailed(_mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
    {
        dtFree(data);
        return false;
    }
    return true;
}

void NavigationWorld::AfterMeshChange(bool crowdRecreated)
{
    for (NavMeshAgent* agent : _agents)
    {
        // After a full build no agent has a place in the new crowd; after a tile rebuild this
        // catches those that were off the mesh and may have ground now.
        if (!CrowdAgent(*agent))
        {
            agent->_crowdIndex = -1;
            if (!PlaceAgent(*agent, agent->GetTransform().Position(), crowdRecreated))
                continue;
        }
        // Paths may run differently now (a passage opened, an obstacle went): ask again.
        if (agent->_hasDestination && !agent->_arrived)
            RequestDestination(*agent, agent->_destination);
    }
}

// A scene's mesh goes with it: the next scene's agents wait for that scene's own build at its load, as in a
// fresh run, instead of being placed on the old mesh while the new scene is built.
void NavigationWorld::DropMesh()
{
    // Makes MarkDirty ignore source changes until the next Build, so that sources of a scene being
    // loaded do not set off builds one by one. Agents stay registered and keep their destinations.
    _built = false;
    _fullBuildPending = false;
    _dirtyTiles.clear();
    for (NavMeshAgent* agent : _agents)
        agent->_crowdIndex = -1;
    _agentsByIndex.clear();
    _crowd.reset();
    _query.reset();
    _mesh.reset();
}

// ---- Sources ----

void NavigationWorld::AddSource(NavMeshSource& source)
{
    source._world = this;
    // The mesh does not hold the source yet, so its recorded bounds must not be used.
    source._built = false;
    _sources.push_back(&source);
    MarkDirty(source.WorldBounds());
}

void NavigationWorld::RemoveSource(NavMeshSource& source)
{
    // The source leaves the list before its tiles are marked, so the rebuild no longer finds it.
    // Both its present and its built bounds are marked, as it may have moved in between.
    std::erase(_sources, &source);
    source._world = nullptr;
    Bounds bounds = source.WorldBounds();
    if (source._built)
        bounds.Encapsulate(source._builtBounds);
    source._built = false;
    MarkDirty(bounds);
}

void NavigationWorld::SourceChanged(NavMeshSource& source, const Bounds& before)
{
    Bounds bounds = source.WorldBounds();
    // One box around the old and the new place, so the tiles between them are rebuilt as well.
    bounds.Encapsulate(before);
    MarkDirty(bounds);
}

// ---- Agents ----

void NavigationWorld::AddAgent(NavMeshAgent& agent)
{
    agent._world = this;
    agent._crowdIndex = -1;
    agent._hasDestination = false;
    agent._arrived = false;
    _agents.push_back(&agent);
    // With no crowd yet, the agent waits in the list until AfterMeshChange places it.
    if (_crowd)
        PlaceAgent(agent, agent.GetTransform().Position(), true);
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent)
{
    // Comes first because it needs the crowd index and the table entry that lead to the agent's
    // place.
    UnplaceAgent(agent);
    std::erase(_agents, &agent);
    agent._world = nullptr;
    agent._hasDestination = false;
    agent._arrived = false;
}

// Gives the agent's crowd data, or null when it has no place. The table must name this very agent,
// so an outdated index can't lead to another one's data. The pointer holds only until Build,
// GrowCrowd or DropMesh replaces the crowd.
dtCrowdAgent* NavigationWorld::CrowdAgent(const NavMeshAgent& agent) const
{
    const int index = agent._crowdIndex;
    if (!_crowd || index < 0 || index >= static_cast<int>(_agentsByIndex.size()) ||
        _agentsByIndex[static_cast<std::size_t>(index)] != &agent)
        return nullptr;
    dtCrowdAgent* crowdAgent = _crowd->getEditableAgent(index);
    return crowdAgent && crowdAgent->active ? crowdAgent : nullptr;
}

bool NavigationWorld::PlaceAgent(NavMeshAgent& agent, const Vector3& position, bool logFailure)
{
    if (!_crowd)
        return false;
    // Extents reach this far to both sides. Radius 0.5 and height 2 search 1 unit around and 2 up
    // and down, and small agents still get at least 1 unit each way.
    const float reach = std::max(agent.Radius() * 2.0f, 1.0f);
    const float extents[3] = {reach, std::max(agent.Height(), 1.0f), reach};
    dtPolyRef polygon = 0;
    float nearest[3];
    _query->findNearestPoly(&position.x, extents, _filter.get(), &polygon, nearest);
    if (!polygon)
    {
        if (logFailure)
            Log::Warning("Failed to create agent because it is not close enough to the NavMesh", &agent);
        return false;
    }
    dtCrowdAgentParams params = ParametersOf(agent, _settings.maxAgentRadius);
    if (agent._obstacleAvoidance != ObstacleAvoidanceType::None)
    {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // None has no parameter row, so the enum is shifted by one: Medium, value 2, uses row 1.
        params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(agent._obstacleAvoidance) - 1);
    }
    int index = _crowd->addAgent(nearest, &params);
    // A negative index means the crowd is full. Growing replaces _crowd, so the agent is added to
    // the new one, after the others have been carried over.
    if (index < 0 && GrowCrowd())
        index = _crowd->addAgent(nearest, &params);
    if (index < 0 || index >= static_cast<int>(_agentsByIndex.size()))
    {
        Log::Error("NavMeshAgent on '" + agent.GetGameObject().Name() + "' could not join the crowd: all " +
                       std::to_string(_crowdCapacity) + " agent places are taken",
                   &agent);
        return false;
    }
    _agentsByIndex[static_cast<std::size_t>(index)] = &agent;
    agent._crowdIndex = index;
    Transform& transform = agent.GetTransform();
    transform.SetPosition(FromDt(nearest) + Vector3{0.0f, agent._baseOffset, 0.0f});
    // Read back rather than taken from the sum above: Tick compares for equality, and rounding
    // inside the transform would otherwise look like the object had been moved.
    agent._lastWritten = transform.Position();
    return true;
}

void NavigationWorld::UnplaceAgent(NavMeshAgent& agent)
{
    const int index = agent._crowdIndex;
    if (CrowdAgent(agent))
        _crowd->removeAgent(index);
    // Cleared even when the crowd agent is no longer active, so that the table does not keep a
    // pointer to an agent that is gone.
    if (index >= 0 && index < static_cast<int>(_agentsByIndex.size()) &&
        _agentsByIndex[static_cast<std::size_t>(index)] == &agent)
        _agentsByIndex[static_cast<std::size_t>(index)] = nullptr;
    agent._crowdIndex = -1;
}

void NavigationWorld::ApplyAgentParameters(NavMeshAgent& agent)
{
    dtCrowdAgent* crowdAgent = CrowdAgent(agent);
    if (!crowdAgent)
        return;
    dtCrowdAgentParams params = ParametersOf(agent, _settings.maxAgentRadius);
    // The update replaces the whole parameter set, and ParametersOf leaves avoidance out, so the
    // current avoidance is carried over; without this a change of speed would switch it off.
    params.updateFlags |= crowdAgent->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = crowdAgent->params.obstacleAvoidanceType;
    _crowd->updateAgentParameters(agent._crowdIndex, &params);
}

// Finds the mesh point for a target and asks the crowd for a path there. The agent's fields change
// only after the crowd accepts, so a failed request leaves the earlier destination in place.
bool NavigationWorld::RequestDestination(NavMeshAgent& agent, const Vector3& target)
{
    dtCrowdAgent* crowdAgent = CrowdAgent(agent);
    if (!crowdAgent)
        return false;
    const dtQueryFilter* filter = _crowd->getFilter(crowdAgent->params.queryFilterType);
    const float extents[3] = {DestinationSearch, DestinationSearch, DestinationSearch};
    dtPolyRef polygon = 0;
    float nearest[3];
    _query->findNearestPoly(&target.x, extents, filter, &polygon, nearest);
    // A target far off the mesh stays the destination; the agent heads for the mesh nearest it.
    if (!polygon)
        if (const float reach = ReachOfNearestTile(target); reach > DestinationSearch)
        {
            // The wide search can visit many tiles, so it runs only after the near one has found
            // nothing.
            const float wide[3] = {reach, reach, reach};
            _query->findNearestPoly(&target.x, wide, filter, &polygon, nearest);
        }
    if (!polygon || !_crowd->requestMoveTarget(agent._crowdIndex, polygon, nearest))
        return false;
    // The target is kept as given, not moved to the mesh, so that asking again after a rebuild can
    // find a nearer point on the new ground.
    agent._destination = target;
    agent._pathEnd = FromDt(nearest);
    agent._hasDestination = true;
    agent._arrived = false;
    return true;
}

// Picks the tile whose box is nearest and returns the distance to that box's farthest corner.
// Along one axis, a tile from 0 to 10 seen from -20 has a gap of 20 and a reach of 30. A mesh
// without tiles gives 0, and the caller then skips the wide search.
float NavigationWorld::ReachOfNearestTile(const Vector3& position) const
{
    // Every polygon of a tile lies within the distance of the tile's farthest corner, so a search that far round
    // the position finds the nearest polygon of the mesh.
    float nearestGap = Mathf::Infinity, reach = 0.0f;
    const dtNavMesh* mesh = _mesh.get();
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
    {
        const dtMeshTile* tile = mesh->getTile(i);
        if (!tile || !tile->header)
            continue;
        float gap = 0.0f, far = 0.0f;
        for (int axis = 0; axis < 3; ++axis)
        {
            const float low = tile->header->bmin[axis], high = tile->header->bmax[axis];
            const float p = (&position.x)[axis];
            // How far the position lies outside the box on this axis, and 0 when it is within.
            const float outside = std::max({low - p, p - high, 0.0f});
            const float farthest = std::max(std::abs(p - low), std::abs(p - high));
            gap += outside * outside;
            far += farthest * farthest;
        }
        // Squared gaps order the tiles just as well, so a root is taken only for the reach of a
        // nearer tile.
        if (gap < nearestGap)
        {
            nearestGap = gap;
            reach = std::sqrt(far);
        }
    }
    return reach;
}

void NavigationWorld::MoveAgent(NavMeshAgent& agent, const Vector3& offset)
{
    dtCrowdAgent* crowdAgent = CrowdAgent(agent);
    if (!crowdAgent)
        return;
    const Vector3 target = FromDt(crowdAgent->npos) + offset;
    // Moves along the surface and stops at its edges. Going through the corridor keeps the agent's
    // path in line with its new place, which writing npos alone would not.
    crowdAgent->corridor.movePosition(&target.x, _query.get(), _crowd->getFilter(crowdAgent->params.queryFilterType));
    dtVcopy(crowdAgent->npos, crowdAgent->corridor.getPos());
    // The walls gathered around the old position no longer apply.
    crowdAgent->boundary.reset();
    Transform& transform = agent.GetTransform();
    transform.SetPosition(FromDt(crowdAgent->npos) + Vector3{0.0f, agent._baseOffset, 0.0f});
    // Without this the next Tick would see the move as one made by other code and apply it again.
    agent._lastWritten = transform.Position();
}

bool NavigationWorld::WarpAgent(NavMeshAgent& agent, const Vector3& position)
{
    if (!_query)
        return false;
    const float reach = std::max(agent.Radius() * 2.0f, 1.0f);
    const float extents[3] = {reach, std::max(agent.Height(), 1.0f), reach};
    dtPolyRef polygon = 0;
    float nearest[3];
    // Searches before anything is changed, so a failed warp leaves the agent and its path alone.
    // PlaceAgent then repeats the search with the same reach.
    _query->findNearestPoly(&position.x, extents, _filter.get(), &polygon, nearest);
    if (!polygon)
        return false;
    // Leaving and joining the crowd again drops the path and the velocity, which moving the agent
    // in place would keep.
    UnplaceAgent(agent);
    agent._hasDestination = false;
    agent._arrived = false;
    return PlaceAgent(agent, position, false);
}

float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) const
{
    if (!agent._hasDestination)
        return 0.0f;
    const dtCrowdAgent* crowdAgent = CrowdAgent(agent);
    if (!crowdAgent)
        return Mathf::Infinity;
    const Vector3 position = FromDt(crowdAgent->npos);
    // The move target was reset on arrival, so there is no path left to measure; the straight line
    // to the stored end takes its place.
    if (agent._arrived)
        return Vec::Distance(position, agent._pathEnd);
    // The path is still being worked out, or the request failed, so the length is unknown.
    if (crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID)
        return Mathf::Infinity;
    const dtPathCorridor& corridor = crowdAgent->corridor;
    int count = 0;
    // The shared scratch path saves an allocation, but CalculatePathCorners writes to it too, so
    // the two must not run at the same time.
    NavMeshPath& path = _scratchPath;
    if (dtStatusFailed(_query->findStraightPath(
            crowdAgent->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
            path._cornerData.data(), path._cornerFlags.data(), path._cornerPolygons.data(), &count, path._maxCorners)))
        return Mathf::Infinity;
    float distance = 0.0f;
    Vector3 previous = position;
    // Adds up the legs from corner to corner. From (0, 0) with corners (0, 0), (3, 0) and (3, 4)
    // on the ground that is 0 + 3 + 4 = 7.
    for (int i = 0; i < count; ++i)
    {
        const Vector3 corner = FromDt(&path._cornerData[static_cast<std::size_t>(i) * 3]);
        distance += Vec::Distance(previous, corner);
        previous = corner;
    }
    return distance;
}

// ---- The crowd step ----

void NavigationWorld::Tick(float deltaTime)
{
    // Written as a negated test so that NaN is turned away along with zero and negative steps.
    if (!_crowd || !(deltaTime > 0.0f))
        return;
    for (NavMeshAgent* agent : _agents)
    {
        if (!CrowdAgent(*agent))
            continue;
        // Code moved the object: the agent follows along the surface.
        const Vector3 position = agent->GetTransform().Position();
        // Both positions include the base offset, so it cancels out in the difference. Such moves
        // are applied before the crowd step, which then steers from the new place.
        if (position != agent->_lastWritten)
            MoveAgent(*agent, position - agent->_lastWritten);
    }
    _crowd->update(deltaTime, nullptr);
    // A second pass, because one crowd update moves the agents together and its results are there
    // only afterwards.
    for (NavMeshAgent* agent : _agents)
        if (dtCrowdAgent* crowdAgent = CrowdAgent(*agent))
            UpdateAgentAfterStep(*agent, *crowdAgent, deltaTime);
}

void NavigationWorld::UpdateAgentAfterStep(NavMeshAgent& agent, dtCrowdAgent& crowdAgent, float deltaTime)
{
    Transform& transform = agent.GetTransform();
    // An agent standing still is not moved again: its transform's watchers have nothing to hear.
    const Vector3 placed = FromDt(crowdAgent.npos) + Vector3{0.0f, agent._baseOffset, 0.0f};
    if (placed != agent._lastWritten)
    {
        transform.SetPosition(placed);
        agent._lastWritten = transform.Position();
    }
    if (agent._updateRotation)
    {
        const float speedSquared = crowdAgent.vel[0] * crowdAgent.vel[0] + crowdAgent.vel[2] * crowdAgent.vel[2];
        // Below 0.01 units a second on the ground the direction is mostly noise, so the agent
        // keeps facing as it did.
        if (speedSquared > 1e-4f)
        {
            const Vector3 heading{crowdAgent.vel[0], 0.0f, crowdAgent.vel[2]};
            // The rotation read once for the forward and the turn (what Forward() works out from it).
            const Quaternion rotation = transform.Rotation();
            // The product with the heading below is speed times the cosine of the angle between
            // them, so the turn is skipped within about a quarter of a degree.
            const Vector3 forward = rotation * Vec3::Forward;
            // Walking straight on, the agent already faces its way: no turn to work out.
            if (forward.x * heading.x + forward.y * heading.y + forward.z * heading.z <
                0.99999f * std::sqrt(speedSquared))
                transform.SetRotation(Quat::TurnTowardsHeading(rotation, heading, agent._angularSpeed * deltaTime));
        }
    }
    // Within the stopping distance of the path's end the agent brakes and stays, keeping its path.
    if (!agent._hasDestination || agent._arrived || agent._stoppingDistance <= 0.0f ||
        crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID || crowdAgent.ncorners == 0 ||
        !(crowdAgent.cornerFlags[crowdAgent.ncorners - 1] & DT_STRAIGHTPATH_END))
        return;
    // The test above lets through only a corner list that reaches the path's end, since the crowd
    // keeps just the next few corners. The sum stops once it exceeds the stopping distance: with 2
    // allowed, legs of 1.5 and 1 make 2.5, and the agent walks on.
    float remaining = 0.0f;
    const float* previous = crowdAgent.npos;
    for (int i = 0; i < crowdAgent.ncorners && remaining <= agent._stoppingDistance; ++i)
    {
        const float* corner = &crowdAgent.cornerVerts[i * 3];
        remaining += dtVdist(previous, corner);
        previous = corner;
    }
    if (remaining > agent._stoppingDistance)
        return;
    // Arrival keeps _hasDestination, while this flag stops a rebuild from sending the agent off
    // again. The end point is saved before the target is reset, because RemainingDistance needs it
    // later.
    agent._arrived = true;
    agent._pathEnd = FromDt(&crowdAgent.cornerVerts[(crowdAgent.ncorners - 1) * 3]);
    _crowd->resetMoveTarget(agent._crowdIndex);
}

// ---- Queries ----

bool NavigationWorld::SamplePosition(const Vector3& position, float maxDistance, int areaMask, NavMeshHit& hit) const
{
    // Cleared first, so that a false return does not leave an earlier result in place.
    hit = NavMeshHit{};
    if (!_query || !(maxDistance > 0.0f))
        return false;
    // Detour searches a box, whose corners lie farther off than maxDistance. With 1 allowed, a
    // point 0.9 away on both x and z is in the box but 1.27 away, so the distance is checked again
    // below.
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef polygon = 0;
    float nearest[3];
    _query->findNearestPoly(&position.x, extents, &filter, &polygon, nearest);
    if (!polygon)
        return false;
    const float distance = Vec::Distance(position, FromDt(nearest));
    if (distance > maxDistance)
        return false;
    hit.position = FromDt(nearest);
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavigationWorld::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const
{
    // From here on a false return leaves an empty, invalid path rather than the corners of an
    // earlier one.
    path.ClearCorners();
    if (!_query)
        return false;
    // Both ends must be near the mesh: within 2 units around for an agent radius of 0.5, and
    // within the agent's height up or down.
    const float reach = _settings.agentRadius * 2.0f + 1.0f;
    const float extents[3] = {reach, _settings.agentHeight, reach};
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef start = 0, end = 0;
    float startPoint[3], endPoint[3];
    _query->findNearestPoly(&source.x, extents, &filter, &start, startPoint);
    _query->findNearestPoly(&target.x, extents, &filter, &end, endPoint);
    if (!start || !end)
        return false;
    int polygons = 0;
    if (dtStatusFailed(_query->findPath(start, end, startPoint, endPoint, &filter, path._polygons.data(), &polygons,
                                        path._maxPolygons)) ||
        polygons == 0)
        return false;
    // Detour ends at the nearest polygon it could reach when the target's can't be reached or the
    // buffer is full, so a last polygon other than the target's means a partial path.
    const bool partial = path._polygons[static_cast<std::size_t>(polygons - 1)] != end;
    // The end point is moved onto that last polygon, as the straight path has to end within the
    // polygons found.
    if (partial)
        _query->closestPointOnPoly(path._polygons[static_cast<std::size_t>(polygons - 1)], endPoint, endPoint, nullptr);
    int corners = 0;
    if (dtStatusFailed(_query->findStraightPath(startPoint, endPoint, path._polygons.data(), polygons,
                                                path._cornerData.data(), path._cornerFlags.data(),
                                                path._cornerPolygons.data(), &corners, path._maxCorners)))
        return false;
    // The corner count is at most _maxCorners, which the path has reserved, so adding them does
    // not allocate.
    for (int i = 0; i < corners; ++i)
        path._corners.push_back(FromDt(&path._cornerData[static_cast<std::size_t>(i) * 3]));
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Gives corners even when no path is found: the straight line from source to target, which may
// leave the mesh. The count alone does not tell the caller which of the two it got.
int NavigationWorld::CalculatePathCorners(const Vector3& source, const Vector3& target, int areaMask,
                                          std::span<Vector3> corners)
{
    if (CalculatePath(source, target, areaMask, _scratchPath))
        return _scratchPath.GetCorners(corners);
    int count = 0;
    // Writes only what fits: a span of one gets just the source, and an empty one gives 0.
    if (count < static_cast<int>(corners.size()))
        corners[static_cast<std::size_t>(count++)] = source;
    if (count < static_cast<int>(corners.size()))
        corners[static_cast<std::size_t>(count++)] = target;
    return count;
}

} // namespace engine
