/*
 * Coordinates a boss arena from the hero's entry to the way home. Construct checks the arena
 * pieces and passes each what it needs; Initialize, which must follow it, locks the chest and
 * subscribes to three events. Those events then drive the fight: the start trigger begins the
 * cutscene, the boss's death unlocks the chest, and the start of the return completes the fight. A
 * coordinator without any arena piece skips all of this and stays idle.
 */
#include "game/combat/Raid/BossFight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Raid/BossCutscene.h"
#include "game/combat/Raid/BossZone.h"
#include "game/combat/Raid/PlayerSquadCheeringAfterClaim.h"
#include "game/combat/Raid/ReturnToMainCityAfterClaim.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/Triggers/PlayerTrigger.h"

#include <string>

namespace Quorvane::Environment::Raid
{

void BossFight::RequireField(bool present, const char* field) const
{
    // Throws on the first missing piece, so only one is reported at a time, as in "has no _boss".
    if (!present)
        Helpers::ThrowMisconfigured(*this, "BossFight", std::string("has no ") + field);
}

void BossFight::Construct(Characters::Player& player, Combat::CombatSquad* playerSquad,
                          Core::ISceneChanger& sceneChanger, Audio::IGlobalAudioPlayer* globalAudioPlayer,
                          CameraStuff::ICameraController* cameraController,
                          UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                          engine::Ref<Core::SceneData> returnScene)
{
    _player.Reset(&player);
    _playerSquad.Reset(playerSquad);
    _sceneChanger.Reset(&sceneChanger);
    // The argument is empty after the move, so the code below passes on the member instead.
    _returnScene = std::move(returnScene);
    // Set before the arena check, so that Initialize also accepts a coordinator without a fight.
    _constructed = true;

    // A bare coordinator (a test or a scene being blocked out) stays inert: the raid then ends only when told.
    _staged = _boss || _bossZone || _bossCutscene || _returnToCityAfterClaim || _squadCheering || _finalChest ||
              _chestArrows || _startTrigger || _teleportPoint;
    if (!_staged)
    {
        engine::Log::Warning(
            "BossFight '" + GetGameObject().Name() + "' has none of its arena pieces: no boss fight here", this);
        return;
    }
    // A single piece is enough to make the rest required: an arena with just a _finalChest fails
    // here for its missing _boss. _chestArrows counts as a piece but is not required, and each use
    // of it is guarded.
    RequireField(static_cast<bool>(_boss), "_boss");
    RequireField(static_cast<bool>(_bossZone), "_bossZone");
    RequireField(static_cast<bool>(_bossCutscene), "_bossCutscene");
    RequireField(static_cast<bool>(_returnToCityAfterClaim), "_returnToCityAfterClaim");
    RequireField(static_cast<bool>(_squadCheering), "_squadCheering");
    RequireField(static_cast<bool>(_finalChest), "_finalChest");
    RequireField(static_cast<bool>(_startTrigger), "_startTrigger");
    RequireField(static_cast<bool>(_teleportPoint), "_teleportPoint");

    _returnToCityAfterClaim->Construct(speechBubbleCreator, sceneChanger, _returnScene);
    _bossCutscene->Construct(*_boss, speechBubbleCreator, cameraController, globalAudioPlayer);
    // The zone takes the squad by reference, so it is constructed only when there is one; the
    // cheering is handed the pointer, null included.
    if (playerSquad)
        _bossZone->Construct(*playerSquad);
    _squadCheering->Construct(playerSquad);
}

void BossFight::Initialize()
{
    if (_initialized)
        return;
    if (!_constructed)
        Helpers::ThrowMisconfigured(*this, "BossFight", "was initialised before it was constructed");
    // An idle coordinator counts as initialized too, but subscribes to nothing.
    _initialized = true;
    if (!_staged)
        return;

    // The pieces start only after Construct has served them all; the cutscene, for one, throws
    // here if it has no boss yet.
    _bossZone->Initialize();
    _returnToCityAfterClaim->Initialize();
    _bossCutscene->Initialize();
    _squadCheering->Initialize();
    _finalChest->Initialize();
    // Stays locked until OnBossDied, so the reward can't be taken before the boss is dead.
    _finalChest->SetCanBeOpened(false);
    if (_chestArrows)
    {
        _chestArrows->Initialize();
        _chestArrows->HideImmediate();
    }

    _boss->Health().Died().Subscribe(this, &BossFight::OnBossDied);
    _startTrigger->FirstItemEntered().Subscribe(this, &BossFight::OnStartTriggerEntered);
    _returnToCityAfterClaim->PlayerStartedReturningToMainCity.Subscribe(this, &BossFight::OnPlayerStartedReturning);
}

void BossFight::OnStartTriggerEntered(Characters::Player&)
{
    // Guards the saved sprint setting as well as the cutscene. If a second entry got through,
    // _canSprint would be read as the false set below, and the hero could not sprint after the
    // fight.
    if (_fightStarted)
        return;
    _fightStarted = true;
    if (Characters::CharacterMovementBase* movement = _player->Movement())
    {
        // The old value is kept rather than assumed true, so a hero who couldn't sprint before the
        // fight doesn't gain it afterwards.
        _canSprint = movement->CanSpring();
        movement->SetCanSpring(false);
    }
    // Stragglers are brought in before the cutscene starts.
    TeleportFarSoldiers();
    _bossCutscene->StartCutScene();
}

void BossFight::TeleportFarSoldiers()
{
    if (!_playerSquad)
        return;
    const engine::Vector3 heroPosition = _player->Position();
    // Squared once here so that the loop compares squared lengths and needs no square root. With a
    // distance of 10 the limit is 100: a soldier offset by (6, 0, 9) gives 117 and is teleported,
    // while one at (6, 0, 8) gives exactly 100 and stays.
    const float limit = _distanceToTeleportMembers * _distanceToTeleportMembers;
    const auto& soldiers = _playerSquad->Soldiers();
    for (auto it = soldiers.rbegin(); it != soldiers.rend(); ++it)
    {
        // An empty slot or a soldier without a fighting character gives null and is skipped.
        Characters::Character* soldier = it->Get() ? (*it)->FightingCharacter() : nullptr;
        if (!soldier)
            continue;
        // Distance is measured from the hero, but those too far away all go to the one teleport
        // point.
        if (engine::Vec::SqrMagnitude(soldier->Position() - heroPosition) > limit)
            soldier->TeleportToPoint(*_teleportPoint);
    }
}

void BossFight::OnBossDied(Combat::Health::IDamageable&)
{
    _finalChest->SetCanBeOpened(true);
    // Gives back what OnStartTriggerEntered saved. The movement is fetched again and may be null,
    // as it may be there.
    if (Characters::CharacterMovementBase* movement = _player->Movement())
        movement->SetCanSpring(_canSprint);
    if (_chestArrows)
        _chestArrows->Show();
}

void BossFight::OnPlayerStartedReturning()
{
    // The fight counts as completed when the player starts returning, not when the boss dies,
    // which leaves time for the chest in between.
    FightCompleted(*this);
}

void BossFight::OnDestroy()
{
    // Mirrors Initialize: without arena pieces nothing was subscribed. Each source is checked,
    // since it may be gone before this component.
    if (!_initialized || !_staged)
        return;
    if (_boss)
        _boss->Health().Died().UnsubscribeAll(this);
    if (_startTrigger)
        _startTrigger->FirstItemEntered().UnsubscribeAll(this);
    if (_returnToCityAfterClaim)
        _returnToCityAfterClaim->PlayerStartedReturningToMainCity.UnsubscribeAll(this);
}

void BossFight::Reflect(engine::FieldVisitor& visitor)
{
    // The hero, the squad, the scene changer and the return scene are not visited; Construct
    // supplies them.
    engine::Component::Reflect(visitor);
    visitor("_boss", _boss);
    visitor("_bossZone", _bossZone);
    visitor("_bossCutscene", _bossCutscene);
    visitor("_returnToCityAfterClaim", _returnToCityAfterClaim);
    visitor("_squadCheering", _squadCheering);
    visitor("_finalChest", _finalChest);
    visitor("_chestArrows", _chestArrows);
    visitor("_startTrigger", _startTrigger);
    visitor("_distanceToTeleportMembers", _distanceToTeleportMembers);
    visitor("_teleportPoint", _teleportPoint);
}

} // namespace Quorvane::Environment::Raid
