/*
 * Draws a path from the player to a fighter of the squad named by a kill step, and chooses again
 * as fighters die. Start caches the services and the player, subscribes to the step's activation
 * and the squad's deaths, and points at once if the step is active. Both handlers go through
 * PointAtEnemy, which records its choice in _currentTarget; the death handler compares the dead
 * member with that record to tell whether a new path is needed.
 */
#include "game/level/Progression/Raid/RedirectArrowsToEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Targets/KillSquadProgressionTarget.h"

namespace Quorvane::Level::Progression::Raid
{

using Environment::PointingArrows::ArrowPathVisualization;
using Environment::PointingArrows::ArrowsToLevelProgression;

void RedirectArrowsToEnemy::Start()
{
    KillSquadProgressionTarget* step = _killSquadTarget.Get();
    if (!step)
        Helpers::ThrowMisconfigured(*this, "RedirectArrowsToEnemy", "has no _killSquadTarget");
    _arrowPathVisualization.Reset(Core::LevelServices::GetService<ArrowPathVisualization>());
    _arrowToLevelProgression.Reset(Core::LevelServices::GetService<ArrowsToLevelProgression>());
    if (!_arrowPathVisualization || !_arrowToLevelProgression)
        Helpers::ThrowMisconfigured(*this, "RedirectArrowsToEnemy",
                                    "found no ArrowPathVisualization or ArrowsToLevelProgression among the level "
                                    "services");
    // The player is taken from the follower, so the check above has to come first.
    _player.Reset(_arrowToLevelProgression->Player());
    if (step->IsOpened())
        return;
    step->BecameActiveTarget.Subscribe(this, &RedirectArrowsToEnemy::OnBecameActiveTarget);
    // Without a squad the activation is still followed, but PointAtEnemy then finds no target and
    // draws nothing.
    if (Combat::CombatSquad* squad = step->SquadToKill())
        squad->MemberDied().Subscribe(this, &RedirectArrowsToEnemy::OnMemberDied);
    // Still false after the early return or a throw above, which tells OnDestroy that there is
    // nothing to undo.
    _subscribed = true;
    if (step->IsActiveTarget())
    {
        // Switched off before the path is drawn, so that the follower's automatic updates do not
        // replace it.
        _arrowToLevelProgression->SetAutoUpdateArrowsWithLevelProgression(false);
        PointAtEnemy();
    }
}

void RedirectArrowsToEnemy::OnBecameActiveTarget(ProgressTarget&)
{
    PointAtEnemy();
}

void RedirectArrowsToEnemy::OnMemberDied(Combat::CharacterCombat& member)
{
    if (ArrowsToLevelProgression* follower = _arrowToLevelProgression.Get())
        follower->SetAutoUpdateArrowsWithLevelProgression(true);
    // With A pointed at, the death of B returns here and the path to A stays; the death of A, or a
    // death while nobody is pointed at, goes on to choose again.
    Combat::CharacterCombat* pointed = _currentTarget.Get();
    if (pointed && pointed != &member)
        return;
    // Deaths are heard from Start on, whether or not the step is active, so its state is checked
    // before a path is drawn.
    if (const KillSquadProgressionTarget* step = _killSquadTarget.Get(); step && step->IsActiveTarget())
        PointAtEnemy();
}

void RedirectArrowsToEnemy::PointAtEnemy()
{
    const KillSquadProgressionTarget* step = _killSquadTarget.Get();
    const Combat::CombatSquad* squad = step ? step->SquadToKill() : nullptr;
    Combat::CharacterCombat* target = squad ? squad->LeaderOrFirstSoldier() : nullptr;
    // Stored even when null, and before the early return, so that CurrentTarget does not keep
    // naming an earlier choice once the squad has nobody to offer.
    _currentTarget.Reset(target);
    if (!target || !_player || !_arrowPathVisualization)
        return;
    // The path follows the fighter himself, whose combat may sit on a node of his own.
    Characters::Character* character = target->Character();
    _arrowPathVisualization->ShowPath(_player->GetTransform(),
                                      character ? character->GetTransform() : target->GetTransform(), true);
}

void RedirectArrowsToEnemy::OnDestroy()
{
    if (!_subscribed)
        return;
    // Kept for the scene's life; only this component going first ends it.
    if (KillSquadProgressionTarget* step = _killSquadTarget.Get())
    {
        step->BecameActiveTarget.UnsubscribeAll(this);
        if (Combat::CombatSquad* squad = step->SquadToKill())
            squad->MemberDied().UnsubscribeAll(this);
    }
}

void RedirectArrowsToEnemy::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_killSquadTarget", _killSquadTarget);
}

} // namespace Quorvane::Level::Progression::Raid
