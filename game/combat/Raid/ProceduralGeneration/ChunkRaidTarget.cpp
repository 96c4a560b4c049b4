/*
 * Lets a target complete once: InvokeCompleted runs the configured commands, then tells the
 * subscribers, which include the owning RaidChunk.
 */
#include "game/combat/Raid/ProceduralGeneration/ChunkRaidTarget.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/ProceduralGeneration/ConnectionPoint.h"

namespace Quorvane::Raid::ProceduralGeneration
{

void ChunkRaidTarget::InvokeCompleted()
{
    if (_targetCompleted)
        return;
    // Set before the commands run, so a command that leads back here returns at once.
    _targetCompleted = true;
    Interactions::InteractionActivationData::ActivateMultipleSafe(_onCompleted, this);
    _completed.Raise(*this);
}

void ChunkRaidTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_targetConnectionPoint", _targetConnectionPoint);
    visitor("_onCompleted", _onCompleted);
}

} // namespace Quorvane::Raid::ProceduralGeneration
