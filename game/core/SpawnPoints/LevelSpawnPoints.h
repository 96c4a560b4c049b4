#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Level::SpawnPoints
{

class SpawnPoint;

// The scene's spawn points: the default one and those tied to the scene and exit the hero comes from.
class LevelSpawnPoints final : public engine::Component
{
public:
    // Null when the scene has none set.
    SpawnPoint* GetDefaultSpawnPoint() const;
    // The points listed for `sceneData`: the one with `exitIndex`, else the one with the lowest exit index (the
    // earlier listed of equal ones), and true; with none listed for that scene (or no scene), the default point
    // and false.
    bool TryGetSpawnPointFromScene(const Core::SceneData* sceneData, int exitIndex, SpawnPoint*& levelSpawnPoint) const;
    // The listed point nearest to `point`, the earlier listed on a tie; the default point when none is listed.
    SpawnPoint* GetSpawnPointClosestToPoint(const engine::Vector3& point) const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<SpawnPoint> _defaultSpawnPoint;
    std::vector<engine::Ref<SpawnPoint>> _allSpawnPoints;
};

} // namespace Quorvane::Level::SpawnPoints
