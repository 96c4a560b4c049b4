/*
 * Declares a visual result that holds one target pose per record for Play to apply.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::WorldJobs::VisualResults
{

// Puts nodes into new local poses; completes at once.
class SetupTransformDataVisualResult final : public VisualResult
{
public:
    // Play writes all three values, so a record meant to change only the position has to repeat
    // the node's rotation and scale. Left at its defaults, it puts the node at its parent's
    // origin, unrotated and unscaled.
    struct TransformData
    {
        engine::Ref<engine::Transform> _target;
        engine::Vector3 _newLocalPosition{0.0f};
        // [Units: degrees]
        engine::Vector3 _newLocalRotation{0.0f};
        engine::Vector3 _newScale{1.0f};

        void Reflect(engine::FieldVisitor& visitor);
    };

    void UpdateVisualAnimation(float) override {}
    void Play() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}

private:
    std::vector<TransformData> _transformsToTeleport;
};

} // namespace Quorvane::WorldJobs::VisualResults
