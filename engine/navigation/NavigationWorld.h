#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSettings.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;
struct dtCrowdAgent;

namespace engine
{

class Engine;
class NavMeshAgent;
class NavMeshSource;
class NavMeshBuilder;

// The navigation mesh over Recast and Detour, and the crowd of agents over DetourCrowd. The mesh is a grid of
// tiles built from the enabled NavMeshSources whenever a scene has loaded; sources that change afterwards
// rebuild the tiles they touch before the next crowd step (or at once, through RebuildChanged), and agents on
// the other tiles walk on undisturbed. The crowd moves the agents in the Update phase; it makes room for more
// agents as they join, up to the settings' maxAgents.
class NavigationWorld final : public EngineModule
{
public:
    explicit NavigationWorld(Engine& engine, NavMeshSettings settings = {});
    ~NavigationWorld() override;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

    const NavMeshSettings& Settings() const { return _settings; }

    // Builds the whole mesh from the enabled sources now.
    void Build();
    // Rebuilds, now, the tiles that touch `bounds` from the sources there.
    void RebuildRegion(const Bounds& bounds);
    // Rebuilds, now, the tiles that sources enabled, disabled or changed since the last build touch: what the
    // Update phase does before the crowd step. Ground added far from the rest gets tiles of its own.
    void RebuildChanged();
    bool HasMesh() const { return _mesh != nullptr; }
    int TileCount() const;

    bool SamplePosition(const Vector3& position, float maxDistance, int areaMask, NavMeshHit& hit) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
    int CalculatePathCorners(const Vector3& source, const Vector3& target, int areaMask, std::span<Vector3> corners);

    // One crowd step of `deltaTime` seconds with the agents' transforms read before and written after:
    // what the Update phase runs.
    void Tick(float deltaTime);

    // The Detour crowd itself, for measurements against the raw library; null without a mesh.
    dtCrowd* Crowd() { return _crowd.get(); }
    int PlacedAgentCount() const;
    // Agents the crowd has room for now; it doubles when full, up to the settings' maxAgents.
    int CrowdCapacity() const { return _crowdCapacity; }

private:
    friend class NavMeshSource;
    friend class NavMeshAgent;

    struct MeshDeleter
    {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter
    {
        void operator()(dtNavMeshQuery* query) const;
    };
    struct CrowdDeleter
    {
        void operator()(dtCrowd* crowd) const;
    };

    void AddSource(NavMeshSource& source);
    void RemoveSource(NavMeshSource& source);
    void SourceChanged(NavMeshSource& source, const Bounds& before);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

    bool PlaceAgent(NavMeshAgent& agent, const Vector3& position, bool logFailure);
    void UnplaceAgent(NavMeshAgent& agent);
    dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;
    void ApplyAgentParameters(NavMeshAgent& agent);
    bool RequestDestination(NavMeshAgent& agent, const Vector3& target);
    // How far round the position a search must look to take in every polygon of the tile nearest it; 0 without
    // tiles.
    float ReachOfNearestTile(const Vector3& position) const;
    void MoveAgent(NavMeshAgent& agent, const Vector3& offset);
    bool WarpAgent(NavMeshAgent& agent, const Vector3& position);
    float RemainingDistance(const NavMeshAgent& agent) const;

    void MarkDirty(const Bounds& bounds);
    void DropMesh();
    bool CreateCrowd(int capacity);
    bool GrowCrowd();
    // False when the mesh has no room left for the tile.
    bool BuildTile(int tileX, int tileY);
    void AfterMeshChange(bool crowdRecreated);
    void UpdateAgentAfterStep(NavMeshAgent& agent, dtCrowdAgent& crowdAgent, float deltaTime);

    Engine& _engine;
    NavMeshSettings _settings;
    std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
    std::unique_ptr<dtCrowd, CrowdDeleter> _crowd;
    std::unique_ptr<dtQueryFilter> _filter;
    std::unique_ptr<NavMeshBuilder> _builder;

    std::vector<NavMeshSource*> _sources;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshAgent*> _agentsByIndex; // crowd slot -> agent
    std::vector<std::pair<int, int>> _dirtyTiles;
    bool _fullBuildPending = false;
    int _crowdCapacity = 0;
    int _maxPolygonsPerTile = 0;
    bool _built = false;
    float _tileWidth = 0.0f;
    Vector3 _origin{0.0f};

    // Build scratch, reused.
    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<unsigned char> _walkable;
    mutable NavMeshPath _scratchPath;

    EventToken _sceneLoaded;
    EventToken _sceneUnloaded;
    bool _shutDown = false;
};

} // namespace engine
