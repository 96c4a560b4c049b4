#include "game/characters/Characters/Contracts/Character.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/core/SceneChanger/GlobalGameData.h"

namespace Quorvane::Characters
{

void Character::EnableLogic()
{
    if (_logicEnabled)
        return;
    _logicEnabled = true;
    _logicBecameEnabled.Invoke(*this);
}

void Character::DisableLogic()
{
    if (!_logicEnabled)
        return;
    _logicEnabled = false;
    // Listeners (triggers, squads) unsubscribe others while this runs.
    _logicBecameDisabled.InvokeSafe(*this);
}

Combat::CharacterCombat* Character::Combat() const
{
    return _combat.Get();
}

Animations::CharacterAnimator* Character::CharacterAnimator() const
{
    return _characterAnimator.Get();
}

Visual::CharacterVisual* Character::Visual() const
{
    return _characterVisual.Get();
}

void Character::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_characterAnimator", _characterAnimator);
    visitor("_characterVisual", _characterVisual);
    visitor("_combat", _combat);
}

void Character::OnEnable()
{
    EnableLogic();
}

void Character::OnDisable()
{
    if (!Core::GlobalGameData::IsUnloadingScene())
        DisableLogic();
}

void Character::OnDestroy()
{
    _logicBecameEnabled.ClearAllActions();
    _logicBecameDisabled.ClearAllActions();
}

} // namespace Quorvane::Characters
