/*
 * Declares a visual result whose whole work is a list of holder and mesh pairs, applied in order
 * by Play.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

#include <vector>

namespace engine
{
class Mesh;
class MeshFilter;
} // namespace engine

namespace Quorvane::WorldJobs::VisualResults
{

// Swaps the meshes of mesh holders; completes at once.
class ChangeMeshVisualResult final : public VisualResult
{
public:
    struct ChangeMeshData
    {
        engine::Ref<engine::MeshFilter> MeshHolder;
        engine::Ref<engine::Mesh> NewMesh;

        void Reflect(engine::FieldVisitor& visitor);
    };

    // Nothing is left to advance, as Play has done the swap and raised completion before it
    // returns.
    void UpdateVisualAnimation(float) override {}
    void Play() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}

private:
    std::vector<ChangeMeshData> _meshesToChange;
};

} // namespace Quorvane::WorldJobs::VisualResults
