/*
 * Hands the listed holders their new meshes and raises completion from inside Play.
 */
#include "game/economy/WorldJobs/VisualResults/ChangeMeshVisualResult.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults
{

void ChangeMeshVisualResult::Play()
{
    // With a holder listed twice the later mesh stays. An entry without a holder is skipped, while
    // one without a mesh passes null on to its holder.
    for (const ChangeMeshData& change : _meshesToChange)
        if (engine::MeshFilter* holder = change.MeshHolder.Get())
            holder->SetSharedMesh(change.NewMesh.Get());
    InvokeCompleted();
}

void ChangeMeshVisualResult::ChangeMeshData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("MeshHolder", MeshHolder);
    visitor("NewMesh", NewMesh);
}

void ChangeMeshVisualResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_meshesToChange", _meshesToChange);
}

} // namespace Quorvane::WorldJobs::VisualResults
