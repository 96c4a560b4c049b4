/*
 * Plays a cheer on the player's soldiers when the raid chest opens and puts them back to idle
 * after a delay. Initialize subscribes to the chest, whose event starts the cheer and schedules
 * its end; both animations go out through PlayOnSoldiers. The squad from Construct is read only at
 * that point, so it may be handed over after Initialize, but without it nothing plays.
 */
#include "game/combat/Raid/PlayerSquadCheeringAfterClaim.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Animation/CharacterAnimationLayer.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"

namespace Quorvane::Environment::Raid
{

void PlayerSquadCheeringAfterClaim::Construct(Combat::CombatSquad* playerSquad)
{
    _playerSquad.Reset(playerSquad);
}

void PlayerSquadCheeringAfterClaim::Initialize()
{
    // Repeated calls keep a single subscription to the chest.
    if (_initialized)
        return;
    if (!_raidChest)
        Helpers::ThrowMisconfigured(*this, "PlayerSquadCheeringAfterClaim", "has no _raidChest");
    // Set only after the chest check, so OnDestroy does not unsubscribe for a setup that failed.
    _initialized = true;
    _raidChest->Opened.Subscribe(this, &PlayerSquadCheeringAfterClaim::OnChestOpened);
}

void PlayerSquadCheeringAfterClaim::OnChestOpened(Environment::Chests::Chest&)
{
    StartCheering();
    // With the default of 4 s, Idle is sent four seconds after the cheer, to the soldiers in the
    // squad at that moment.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeStopCheering, [this] { StopCheering(); });
}

void PlayerSquadCheeringAfterClaim::StartCheering()
{
    PlayOnSoldiers(Helpers::AnimationsCharacter::RewardFull);
}

void PlayerSquadCheeringAfterClaim::StopCheering()
{
    PlayOnSoldiers(Helpers::AnimationsCharacter::Idle);
}

void PlayerSquadCheeringAfterClaim::PlayOnSoldiers(int animationHash)
{
    if (!_playerSquad)
        return;
    const auto& soldiers = _playerSquad->Soldiers();
    for (auto it = soldiers.rbegin(); it != soldiers.rend(); ++it)
    {
        // An empty slot, a soldier with no fighting character or one with no animator is passed
        // over, and the rest still play.
        Characters::Character* soldier = it->Get() ? (*it)->FightingCharacter() : nullptr;
        Characters::Animations::CharacterAnimator* animator = soldier ? soldier->GetCharacterAnimator() : nullptr;
        if (animator)
            animator->PlayCustomAnimation(animationHash, Characters::CharacterAnimationLayer::UpperBody, 1.0f);
    }
}

void PlayerSquadCheeringAfterClaim::OnDestroy()
{
    if (_initialized && _raidChest)
        _raidChest->Opened.UnsubscribeAll(this);
}

void PlayerSquadCheeringAfterClaim::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_raidChest", _raidChest);
    visitor("_delayBeforeStopCheering", _delayBeforeStopCheering);
}

} // namespace Quorvane::Environment::Raid
