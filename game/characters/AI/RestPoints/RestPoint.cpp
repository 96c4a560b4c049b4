/*
 * Decides who may use a rest point, from three sources: the stored claim, the admitted work types
 * and the characters inside the trigger. IsFreeFor asks them in that order and any one can refuse,
 * so even the claim's holder can be turned away by the other two.
 */
#include "game/characters/AI/RestPoints/RestPoint.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/core/Triggers/CharacterTrigger.h"

namespace Quorvane::Characters
{

void RestPoint::Initialize()
{
    _storedCharacter.Reset();
    if (Triggers::CharacterTrigger* trigger = _charactersTrigger.Get())
        trigger->Initialize();
}

void RestPoint::SetCharacter(Character* character)
{
    // Overwrites any earlier claim without a check, so IsFreeFor is to be asked first; null
    // releases the point.
    _storedCharacter.Reset(character);
}

bool RestPoint::IsFreeFor(const Character& character) const
{
    if (const Character* stored = _storedCharacter.Get(); stored && stored != &character)
        return false;
    if (_hasConstrains && !CharacterWorkTypeIsValid(character))
        return false;
    const Triggers::CharacterTrigger* trigger = _charactersTrigger.Get();
    // Without a trigger the claim and the work types decide alone.
    if (!trigger)
        return true;
    const int inside = trigger->EnteredItemsCount();
    if (inside == 0)
        return true;
    // The one inside may be the asker itself, already standing there. With two or more inside the
    // point is refused, even if the asker is among them.
    if (inside == 1)
        return &trigger->FirstEnteredItem() == &character;
    return false;
}

bool RestPoint::CharacterWorkTypeIsValid(const Character& character) const
{
    for (const auto& workType : _onlyForWorkers)
        if (character.CanDoThisJob(workType.Get()))
            return true;
    // An empty list admits nobody, so constraints switched on without work types close the point
    // to all.
    return false;
}

engine::Vector3 RestPoint::Position() const
{
    return GetTransform().Position();
}

engine::Vector3 RestPoint::Forward() const
{
    return GetTransform().Forward();
}

void RestPoint::SetConstrains(bool hasConstrains, std::vector<engine::Ref<WorkType>> onlyForWorkers)
{
    _hasConstrains = hasConstrains;
    _onlyForWorkers = std::move(onlyForWorkers);
}

void RestPoint::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_animationName", _animationName);
    visitor("_charactersTrigger", _charactersTrigger);
    visitor("_hasConstrains", _hasConstrains);
    visitor("_onlyForWorkers", _onlyForWorkers);
    visitor("_storedCharacter", _storedCharacter);
}

} // namespace Quorvane::Characters
