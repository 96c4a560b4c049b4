/*
 * Forwards static navigation queries to the NavigationWorld module of the current engine,
 * reordering arguments where the two signatures differ.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine
{

namespace
{
// Looked up on each query instead of cached, so no reference is held here that could outlive its
// engine.
NavigationWorld& World()
{
    return Engine::Current().Module<NavigationWorld>();
}
} // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask)
{
    return World().SamplePosition(sourcePosition, maxDistance, areaMask, hit);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path)
{
    return World().CalculatePath(source, target, areaMask, path);
}

int NavMesh::CalculatePathCorners(const Vector3& source, const Vector3& target, std::span<Vector3> corners,
                                  int areaMask)
{
    return World().CalculatePathCorners(source, target, areaMask, corners);
}

} // namespace engine
