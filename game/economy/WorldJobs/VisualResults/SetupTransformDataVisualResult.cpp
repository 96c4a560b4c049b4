/*
 * Puts the listed nodes into fixed local poses within Play, with no easing, and then completes.
 */
#include "game/economy/WorldJobs/VisualResults/SetupTransformDataVisualResult.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults
{

void SetupTransformDataVisualResult::Play()
{
    for (const TransformData& record : _transformsToTeleport)
    {
        engine::Transform* target = record._target.Get();
        if (!target)
            continue;
        // The values are absolute, not offsets, so playing again gives the same pose. For a node
        // listed twice the later record wins.
        target->SetLocalPosition(record._newLocalPosition);
        // The record holds Euler angles and the node takes a quaternion: {0, 90, 0} becomes a
        // quarter turn about y.
        target->SetLocalRotation(engine::Quat::Euler(record._newLocalRotation));
        target->SetLocalScale(record._newScale);
    }
    InvokeCompleted();
}

void SetupTransformDataVisualResult::TransformData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_target", _target);
    visitor("_newLocalPosition", _newLocalPosition);
    visitor("_newLocalRotation", _newLocalRotation);
    visitor("_newScale", _newScale);
}

void SetupTransformDataVisualResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_transformsToTeleport", _transformsToTeleport);
}

} // namespace Quorvane::WorldJobs::VisualResults
