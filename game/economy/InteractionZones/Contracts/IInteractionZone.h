#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class WorkType;
} // namespace Quorvane::Characters

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::InteractionZones
{

// What a job state uses of the patch of ground where a character works it: its switch, its work-type
// constraints, its working point and facing, the characters inside, and the three job events of its desired
// character (started, one frame of work with the scaled frame time, aborted).
class IInteractionZone
{
public:
    using CharacterEvent = engine::Event<Characters::Character&>;
    using CharacterDoingJobEvent = engine::Event<Characters::Character&, float>;

    virtual ~IInteractionZone() = default;

    // Once; later calls do nothing.
    virtual void Initialize() = 0;
    virtual void EnableLogic() = 0;
    // Drops the desired character, who then gets CharacterAbortedJob when he had started.
    virtual void DisableLogic() = 0;
    virtual void AddConstrains(const std::vector<engine::Ref<Characters::WorkType>>& constrains) = 0;
    virtual void RemoveAllConstrains() = 0;
    virtual engine::Vector3 GetWorldTargetPoint() const = 0;
    virtual engine::Vector3 GetWorldTargetFacingRotation() const = 0;
    virtual bool HasDesiredCharacter() const = 0;
    // Null without one.
    virtual Characters::Character* DesiredCharacter() const = 0;
    // The characters inside, in order of entry; null when the zone has no trigger.
    virtual Triggers::CharacterTrigger* CharacterTrigger() const = 0;

    CharacterEvent CharacterStartedJob;
    // (character, scaled frame time [s])
    CharacterDoingJobEvent CharacterDoingJob;
    CharacterEvent CharacterAbortedJob;
};

} // namespace Quorvane::InteractionZones
