/*
 * Takes place and facing from the component's own transform at each call, and orders points by
 * exit index alone.
 */
#include "game/core/SpawnPoints/SpawnPoint.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

namespace Quorvane::Level::SpawnPoints
{

void SpawnPoint::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_associatedScene", _associatedScene);
    visitor("_sceneExitIndex", _sceneExitIndex);
}

engine::Vector3 SpawnPoint::Position() const
{
    return GetTransform().Position();
}

engine::Vector3 SpawnPoint::Forward() const
{
    return GetTransform().Forward();
}

engine::Quaternion SpawnPoint::Rotation() const
{
    return GetTransform().Rotation();
}

// Index 1 against 3 gives -1, and equal indexes give 0 even when the associated scenes differ.
// Comparing instead of subtracting keeps indexes far apart from overflowing.
int SpawnPoint::CompareTo(const SpawnPoint& other) const
{
    return _sceneExitIndex < other._sceneExitIndex ? -1 : (_sceneExitIndex > other._sceneExitIndex ? 1 : 0);
}

} // namespace Quorvane::Level::SpawnPoints
