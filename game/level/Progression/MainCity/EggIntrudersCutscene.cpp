/*
 * Stages the arrival of a squad once its kill step becomes the active target. Start checks the
 * references, fetches the services and then starts at once, subscribes to the step, or does
 * nothing if the step is already opened. StartSequence is the single gate to a chain of timers:
 * the cutscene first, then two separate calls that arm the hero and send the soldiers at him. With
 * the default delays these come 1 s, 2 s and 3 s after the step turns active. The timed calls look
 * up hero and squad when they run and skip what is not there.
 */
#include "game/level/Progression/MainCity/EggIntrudersCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Targets/KillSquadProgressionTarget.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/WorldWidgets/Contracts/HealthDisplay.h"

#include <string>

namespace Quorvane::Level::MainCity
{

namespace
{
constexpr const char* ComponentName = "EggIntrudersCutscene";
} // namespace

void EggIntrudersCutscene::Start()
{
    Progression::KillSquadProgressionTarget* step = _killEnemySquadTarget.Get();
    if (!step)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _killEnemySquadTarget");
    if (!_intudersCutscene)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _intudersCutscene");
    if (!_enemyWeapon)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _enemyWeapon");
    if (!_enemyDialog)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _enemyDialog");

    _globalPlayerProgression.Reset(Core::ProjectServices::GetService<Characters::GlobalPlayerProgression>());
    _arrowToLevelProgression.Reset(
        Core::LevelServices::GetService<Environment::PointingArrows::ArrowsToLevelProgression>());
    _gameWeapons.Reset(Core::LevelServices::GetService<Combat::Weapons::IGameHandWeapons>());
    _speechBubblesCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    _timelineCutscenesPlayer.Reset(Core::LevelServices::GetService<TimelineCutscenes::ITimelineCutscenesPlayer>());
    // A single missing service stops the start here, before anything is subscribed or timed.
    if (!_globalPlayerProgression || !_arrowToLevelProgression || !_gameWeapons || !_speechBubblesCreator ||
        !_timelineCutscenesPlayer)
        Helpers::ThrowMisconfigured(*this, ComponentName,
                                    "found no GlobalPlayerProgression, ArrowsToLevelProgression, IGameHandWeapons, "
                                    "ISpeechBubbleCreator or ITimelineCutscenesPlayer among the services");

    // A step that is active by now may have raised its event before this Start, so waiting for the
    // event could mean waiting in vain.
    if (step->IsActiveTarget())
    {
        StartSequence();
        return;
    }
    if (step->IsOpened())
        return;
    step->BecameActiveTarget.Subscribe(this, &EggIntrudersCutscene::OnBecameActiveTarget);
    // Tells OnDestroy that there is something to remove; after the two early returns above there
    // is not.
    _subscribed = true;
}

void EggIntrudersCutscene::OnBecameActiveTarget(Progression::ProgressTarget&)
{
    StartSequence();
}

void EggIntrudersCutscene::StartSequence()
{
    // A resumed step is marked active twice: the intruders come once a visit.
    if (_started)
        return;
    // Set when the wait begins, not when the cutscene plays, so a second activation during the
    // delay is turned away too. HasStarted() is therefore true before anything can be seen.
    _started = true;
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeStartCutscene, [this] { PlayCutscene(); });
}

void EggIntrudersCutscene::PlayCutscene()
{
    if (_timelineCutscenesPlayer && _intudersCutscene)
        _timelineCutscenesPlayer->Play(*_intudersCutscene);
    // Both timers count from this moment and wait neither for the cutscene's end nor for each
    // other. With 1 s and 2 s the hero is armed 1 s before the intruders move; other delays may
    // reverse that order, since neither call uses a result of the other.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeSpawnSword, [this] { GiveHeroHisWeapon(); });
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBefireMoveEnemyToPlayer, [this] { SendIntrudersAtHero(); });
}

void EggIntrudersCutscene::GiveHeroHisWeapon()
{
    // Looked up when the timer fires, not kept from Start. Without a hero, or without combat on
    // him, only this step is dropped and the intruders still come.
    Characters::Player* hero = _arrowToLevelProgression ? _arrowToLevelProgression->Player() : nullptr;
    Combat::CharacterCombat* combat = hero ? hero->Combat() : nullptr;
    if (!combat || !_globalPlayerProgression || !_gameWeapons)
        return;
    // The progression tells of a missing weapon itself.
    if (Combat::Weapons::WeaponStaticData* weapon = _globalPlayerProgression->CurrentWeapon())
        combat->ChangeWeapon(_gameWeapons->GetWeapon(*weapon));
}

void EggIntrudersCutscene::SendIntrudersAtHero()
{
    Progression::KillSquadProgressionTarget* step = _killEnemySquadTarget.Get();
    Combat::CombatSquad* squad = step ? step->SquadToKill() : nullptr;
    Characters::Player* hero = _arrowToLevelProgression ? _arrowToLevelProgression->Player() : nullptr;
    if (!squad || !hero)
        return;
    // Read once before the loop, so the whole squad gets the same goal: the spot where the hero
    // stands now, with his facing. The hero himself is not passed on, so his later steps do not
    // alter the goal given here.
    const engine::Vector3 heroPosition = hero->Position();
    const engine::Vector3 heroForward = hero->Forward();
    const auto& soldiers = squad->Soldiers();
    // Counts down, lowering the index before it is used: 3 soldiers give 2, 1, 0, and an empty
    // squad gives no pass although the index is unsigned. Should the current entry drop out of the
    // list during its turn, the indices still to come stay valid.
    for (std::size_t i = soldiers.size(); i-- > 0;)
    {
        AI::Combat::CombatAI* soldier = soldiers[i].Get();
        Characters::Character* intruder = soldier ? soldier->FightingCharacter() : nullptr;
        if (!intruder)
            continue;
        // Health is lowered through a hit worth the surplus, not set directly: 100 health with a
        // limit of 25 asks for 75 damage, while 25 or less asks for none. The hero's position is
        // passed as the hit's origin.
        Characters::CharacterHealth& health = intruder->Health();
        // Weakened, never healed.
        if (health.Health() > _enemyHealthAmount)
            health.ApplyDamage(health.Health() - _enemyHealthAmount, heroPosition,
                               Combat::Weapons::AttackData::Default());
        // Comes after the damage, so that a bar brought up by the hit is hidden as well.
        if (UI::HealthDisplay* bar = health.RegisteredHealthDisplay())
            bar->HideImmediate();
        // Movement, animator and combat are tested one by one, so an intruder lacking one of them
        // still gets the others.
        if (Characters::CharacterMovementBase* movement = intruder->Movement())
            movement->MoveTo(heroPosition, heroForward);
        if (Characters::CharacterAnimator* animator = intruder->GetCharacterAnimator())
            animator->SetInCombatMode(true);
        if (Combat::CharacterCombat* combat = intruder->Combat(); combat && _gameWeapons)
            combat->ChangeWeapon(_gameWeapons->GetWeapon(*_enemyWeapon));
    }
    // The check for an empty squad also guards front() below, which must not be called on an empty
    // container.
    if (soldiers.empty() || !_speechBubblesCreator)
        return;
    // Only the first entry is tried: if he is gone or has no character, nobody speaks in his
    // place.
    if (AI::Combat::CombatAI* first = soldiers.front().Get())
        if (Characters::Character* speaker = first->FightingCharacter())
            _speechBubblesCreator->CreateSpeechBubble(*_enemyDialog, *speaker);
}

void EggIntrudersCutscene::OnDestroy()
{
    if (!_subscribed)
        return;
    // Kept for the scene's life; only this component going first ends it.
    if (Progression::KillSquadProgressionTarget* step = _killEnemySquadTarget.Get())
        step->BecameActiveTarget.UnsubscribeAll(this);
}

// The services and the two flags are left out: Start fetches the services anew, and the flags
// begin as false in a new component.
void EggIntrudersCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_killEnemySquadTarget", _killEnemySquadTarget);
    visitor("_intudersCutscene", _intudersCutscene);
    visitor("_enemyHealthAmount", _enemyHealthAmount);
    visitor("_enemyWeapon", _enemyWeapon);
    visitor("_enemyDialog", _enemyDialog);
    visitor("_delayBeforeStartCutscene", _delayBeforeStartCutscene);
    visitor("_delayBefireMoveEnemyToPlayer", _delayBefireMoveEnemyToPlayer);
    visitor("_delayBeforeSpawnSword", _delayBeforeSpawnSword);
}

} // namespace Quorvane::Level::MainCity
