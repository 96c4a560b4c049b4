/*
 * Picks a spawn point from a level's list, either by associated scene and exit index or by
 * distance to a position. Both searches scan the list once, skip empty entries and fall back to
 * the default point. That default can itself be null, so callers must check the result.
 */
#include "game/core/SpawnPoints/LevelSpawnPoints.h"

#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/SpawnPoints/SpawnPoint.h"

namespace Quorvane::Level::SpawnPoints
{

void LevelSpawnPoints::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_defaultSpawnPoint", _defaultSpawnPoint);
    visitor("_allSpawnPoints", _allSpawnPoints);
}

SpawnPoint* LevelSpawnPoints::GetDefaultSpawnPoint() const
{
    return _defaultSpawnPoint.Get();
}

bool LevelSpawnPoints::TryGetSpawnPointFromScene(const Core::SceneData* sceneData, int exitIndex,
                                                 SpawnPoint*& levelSpawnPoint) const
{
    // One pass stands for sorting the scene's points by exit index: the exact exit wins, else the lowest one;
    // among equal indexes the earlier listed, as a stable sort would leave them.
    SpawnPoint* exact = nullptr;
    SpawnPoint* lowest = nullptr;
    // A null scene skips the scan, so that points with no associated scene are not taken as its
    // matches.
    if (sceneData)
        for (const engine::Ref<SpawnPoint>& candidate : _allSpawnPoints)
        {
            SpawnPoint* point = candidate.Get();
            if (!point || point->AssociatedScene() != sceneData)
                continue;
            if (!exact && point->SceneExitIndex() == exitIndex)
                exact = point;
            if (!lowest || point->CompareTo(*lowest) < 0)
                lowest = point;
        }
    // Any point of the scene sets lowest, so null means that none matched. The result is then
    // false, although the output still receives the default point.
    if (!lowest)
    {
        levelSpawnPoint = GetDefaultSpawnPoint();
        return false;
    }
    // With exits 3, 1 and 2 listed for the scene, asking for 2 gives that exact point, while
    // asking for 7 gives the point with exit 1.
    levelSpawnPoint = exact ? exact : lowest;
    return true;
}

SpawnPoint* LevelSpawnPoints::GetSpawnPointClosestToPoint(const engine::Vector3& point) const
{
    SpawnPoint* closest = nullptr;
    float closestDistance = 0.0f;
    for (const engine::Ref<SpawnPoint>& candidate : _allSpawnPoints)
    {
        SpawnPoint* spawnPoint = candidate.Get();
        if (!spawnPoint)
            continue;
        const float distance = engine::Vec::Distance(spawnPoint->Position(), point);
        // The first point is taken whatever its distance, so the starting 0 is never compared. The
        // strict comparison keeps the earlier of two equally near points.
        if (!closest || distance < closestDistance)
        {
            closest = spawnPoint;
            closestDistance = distance;
        }
    }
    return closest ? closest : GetDefaultSpawnPoint();
}

} // namespace Quorvane::Level::SpawnPoints
