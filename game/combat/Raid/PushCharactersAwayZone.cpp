/*
 * Pushes the characters inside a sphere around the zone horizontally away from a given origin.
 * PushAllCharacters collects colliders into a shared buffer, passes over hidden, excluded, spared
 * and unpushable objects, and gives the rest the same push power whatever their distance.
 * Exclusions last until SetExcludedCharacters replaces them, while the spared character counts for
 * one call.
 */
#include "game/combat/Raid/PushCharactersAwayZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/IPushable.h"
#include "game/core/Helpers/Layers.h"

namespace Quorvane::Environment::Raid
{

void PushCharactersAwayZone::PushAllCharacters()
{
    PushAllCharacters(GetTransform().Position());
}

void PushCharactersAwayZone::PushAllCharacters(const engine::Vector3& pushOrigin, const Characters::Character* spared)
{
    const int found = engine::Physics::OverlapSphere(GetTransform().Position(), _zoneRadius, _colliders,
                                                     Helpers::Layers::Character());
    // Only the first `found` slots belong to this push; later ones may still hold pointers from an
    // earlier one.
    for (int i = 0; i < found; ++i)
    {
        engine::GameObject& object = _colliders[static_cast<std::size_t>(i)]->GetGameObject();
        // A hidden character (the boss before his landing) cannot be knocked about.
        if (!object.ActiveInHierarchy())
            continue;
        auto* provider = object.GetComponent<Characters::IPushableProvider>();
        if (!provider)
            continue;
        const auto* character = object.GetComponent<Characters::Character>();
        // An object without a Character component can't be excluded or spared, but is still pushed
        // if it has a pushable.
        if (IsExcluded(character) || (spared && character == spared))
            continue;
        Characters::IPushable* pushable = provider->Pushable();
        if (!pushable)
            continue;
        engine::Vector3 direction = object.GetTransform().Position() - pushOrigin;
        // Flattened before the length is taken, so a height difference doesn't weaken the push: an
        // offset of (3, 2, 4) becomes (3, 0, 4), length 5, direction (0.6, 0, 0.8).
        direction.y = 0.0f;
        const float length = engine::Vec::Magnitude(direction);
        // A character standing on the origin has no direction; it gets a zero vector instead of a
        // division by zero.
        direction = length <= 1e-5f ? engine::Vector3{} : direction / length;
        pushable->Push(direction, _pushPower);
    }
}

void PushCharactersAwayZone::SetExcludedCharacters(std::span<Characters::Character* const> characters)
{
    // Replaces the whole list, including exclusions set through Reflect.
    _excludeCharacters.clear();
    for (Characters::Character* character : characters)
        _excludeCharacters.emplace_back(character);
}

bool PushCharactersAwayZone::IsExcluded(const Characters::Character* character) const
{
    // Without this, a null character would match an excluded Ref that has become empty.
    if (!character)
        return false;
    for (const auto& excluded : _excludeCharacters)
        if (excluded.Get() == character)
            return true;
    return false;
}

void PushCharactersAwayZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_pushPower", _pushPower);
    visitor("_zoneRadius", _zoneRadius);
    visitor("_excludeCharacters", _excludeCharacters);
}

} // namespace Quorvane::Environment::Raid
