#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkRaidTarget.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::InteractionZones
{
class InteractionZone;
}

namespace Quorvane::UI::World
{
class SimpleProgressBar;
}

namespace Quorvane::Raid::ProceduralGeneration
{

// A way on taken by standing in its zone for _interactionTime: the bar fills while someone works the zone, and
// stepping out drops what was done (the next job starts from zero).
class ChunkInteractionZoneTarget final : public ChunkRaidTarget
{
public:
    void Initialize() override;
    // The zone's logic on and its marker shown.
    void Activate() override;
    // The marker hidden at once and the zone's logic off.
    void Disable() override;

    // [Units: s]
    float PassedTime() const { return _passedTime; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnCharacterStartedJob(Characters::Character& character);
    void OnCharacterAbortedJob(Characters::Character& character);

    // [Units: s]
    float _interactionTime = 2.0f;
    engine::Ref<InteractionZones::InteractionZone> _interactionZone;
    engine::Ref<UI::World::SimpleProgressBar> _progressBar;

    float _passedTime = 0.0f;
    bool _initialized = false;
};

} // namespace Quorvane::Raid::ProceduralGeneration
