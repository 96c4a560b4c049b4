/*
 * Runs the reward claim as a sequence. InvokeActionOnOpen blocks the input, poses the hero with
 * the reward and starts a countdown; Update runs it down and opens the reward screen; the screen's
 * answer reaches OnItemClaimed, which frees the input, pays, ends the pose, resets the camera and
 * raises PlayerClaimedResource. SelfConstruct must come before Initialize, which reads the raids
 * player fetched there. The raid taken in Initialize is the one shown and paid.
 */
#include "game/combat/Chest/ChestShowItemInHandAction.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Chest/ChestFakeItem.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"

namespace Quorvane::Environment::Chests
{

// The check spares a countdown that began before this ran: disabling the component then would keep
// the reward screen from opening.
void ChestShowItemInHandAction::Start()
{
    // Idle until a chest opens with it.
    if (_showUIWait < 0.0f)
        SetEnabled(false);
}

// A missing reward screen or fake item throws here, at setup, because later steps use both without
// a check. The other services are tested for null at each use, and their step is skipped when they
// are absent.
void ChestShowItemInHandAction::SelfConstruct()
{
    _raidsPlayer.Reset(Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>());
    _audioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _playerInput.Reset(Core::LevelServices::GetService<Characters::IPlayerInput>());
    _cameraController.Reset(Core::LevelServices::GetService<CameraStuff::ICameraController>());
    _mainMetaStorage.Reset(Core::LevelServices::GetService<MetaStorages::IMainMetaStorage>());
    UI::MainCanvas* mainCanvas = Core::LevelServices::GetService<UI::MainCanvas>();
    _raidFinalUI.Reset(mainCanvas ? mainCanvas->RaidFinalScreen() : nullptr);
    if (!_raidFinalUI)
        Helpers::ThrowMisconfigured(*this, "ChestShowItemInHandAction",
                                    "finds no reward screen: the main canvas has no _raidFinalUI");
    if (!_fakeItem)
        Helpers::ThrowMisconfigured(*this, "ChestShowItemInHandAction", "has no _fakeItem");
    if (auto* resourceCreator = Core::LevelServices::GetService<WorldResources::IWorldResourceCreator>())
        _fakeItem->Construct(*resourceCreator);
}

void ChestShowItemInHandAction::Initialize()
{
    Core::Raids::GlobalGameRaidsPlayer* raidsPlayer = _raidsPlayer.Get();
    // Null is a valid outcome here: the chest still opens and the claim still goes through.
    _raidData.Reset(raidsPlayer ? raidsPlayer->CurrentPlayerPlayingRaid() : nullptr);
    if (ChestFakeItem* fakeItem = _fakeItem.Get())
        fakeItem->Initialize();
}

// Judges by the first entry alone, the one held up over the hero. A list whose first entry has no
// resource type therefore counts as no reward, and OnItemClaimed pays none of its later entries
// either.
bool ChestShowItemInHandAction::HasReward() const
{
    const Core::Raids::StaticRaidData* raid = _raidData.Get();
    return raid && !raid->ResultResources().empty() && raid->ResultResources().front().ResourceType;
}

void ChestShowItemInHandAction::InvokeActionOnOpen(Chest& chest, Characters::Player& player)
{
    _player.Reset(&player);
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlaySound(_soundToPlay.Get());
    // The blocker is registered under this object and taken away again in OnItemClaimed, so each
    // path from here has to reach the claim or the hero stays without input.
    if (Characters::IPlayerInput* input = _playerInput.Get())
        input->AddInputBlocker(*this);
    if (Characters::CharacterMovementBase* movement = player.Movement())
    {
        movement->ForceStopMovement();
        if (CameraStuff::ICameraController* camera = _cameraController.Get())
        {
            // The reverse of the camera's forward points back at the camera, and dropping y keeps
            // the hero upright. A forward of (0, -0.8, 0.6) becomes (0, 0.8, -0.6), then (0, 0,
            // -0.6), and is normalised to (0, 0, -1). The teleport goes to his own position, so it
            // changes the facing only.
            engine::Vector3 facing = -camera->MainCameraProvider().Forward();
            facing.y = 0.0f;
            // A camera looking straight down leaves no horizontal facing: the hero keeps his.
            if (engine::Vec::SqrMagnitude(facing) > 1e-8f)
                movement->TeleportTo(player.Position(), engine::Vec::Normalized(facing));
        }
    }
    if (HasReward())
    {
        ChestFakeItem& fakeItem = *_fakeItem;
        // The same entry HasReward has just checked, so neither the raid nor its resource type can
        // be null here.
        fakeItem.SetResource(*_raidData->ResultResources().front().ResourceType);
        fakeItem.Show(player.Position() + _offsetFromPlayerToSpawn);
    }
    else
    {
        const Core::Raids::StaticRaidData* raid = _raidData.Get();
        engine::Log::Warning("Chest '" + chest.GetGameObject().Name() + "' Has No Raid Reward To Show: " +
                             (raid ? "Raid '" + raid->UniqueRaidKey() + "' Has No Reward Entry"
                                   : std::string("No Raid Is Being Played")) +
                             ". Nothing Is Paid, The Raid Still Ends");
    }
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        if (CameraStuff::LocalFOVData* fov = _fovData.Get())
            camera->FovChanger().AnimateToFov(*fov);
    if (Characters::CharacterAnimator* animator = player.GetCharacterAnimator())
        animator->PlayCustomAnimationUnstoppable(Helpers::AnimationsCharacter::RewardStart,
                                                 Characters::CharacterAnimationLayer::FullBody, 1.0f);
    // A delay of 0 still works: the first Update with time passed takes it below 0 and opens the
    // screen. A negative delay would read as nothing due, and the screen would not open.
    _showUIWait = _delayBeforeShowUI;
    SetEnabled(true);
}

void ChestShowItemInHandAction::Update()
{
    // Covers the component being enabled while no countdown runs.
    if (_showUIWait < 0.0f)
    {
        SetEnabled(false);
        return;
    }
    _showUIWait -= engine::Time::DeltaTime();
    // Once it has run out, the value is below 0, which already means that none is due, so it needs
    // no reset.
    if (_showUIWait >= 0.0f)
        return;
    // Comes before the screen is shown, since without a raid the whole claim runs inside the next
    // call.
    SetEnabled(false);
    ShowRewardScreen();
}

void ChestShowItemInHandAction::ShowRewardScreen()
{
    // Without a raid the screen has nothing to show: the claim goes through at once, paying nothing.
    Core::Raids::StaticRaidData* raid = _raidData.Get();
    if (!raid)
    {
        OnItemClaimed(1);
        return;
    }
    // The callback holds a reference instead of a bare this: the answer may come after this
    // component is gone and is then dropped.
    _raidFinalUI->Show(*raid,
                       [self = engine::Ref<ChestShowItemInHandAction>(this)](int multiplier)
                       {
                           if (ChestShowItemInHandAction* action = self.Get())
                               action->OnItemClaimed(multiplier);
                       });
}

void ChestShowItemInHandAction::OnItemClaimed(int rewardMultiplier)
{
    if (Characters::IPlayerInput* input = _playerInput.Get())
        input->RemoveInputBlocker(*this);
    // Pays entry by entry in single units: a multiplier of 2 and an amount of 5 make ten calls. An
    // amount of 0 makes none.
    if (HasReward())
        if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
            for (const WorldResources::ResourcesAmountData& entry : _raidData->ResultResources())
            {
                WorldResources::WorldResourceType* type = entry.ResourceType.Get();
                // Only entries after the first can lack a type here, as HasReward has checked that
                // one; they are passed over and the rest is still paid.
                if (!type)
                    continue;
                // Units past the kind's cap are refused and dropped.
                for (int unit = 0; unit < rewardMultiplier * entry.Amount; ++unit)
                {
                    // Filled by the call as an out parameter; the claim has no use for it.
                    MetaStorages::IMetaStorage* stored = nullptr;
                    storage->TryAddResource(*type, stored);
                }
            }
    if (ChestFakeItem* fakeItem = _fakeItem.Get())
        fakeItem->Hide();
    // If the hero is gone, the end animation and the event are left out, while payment and camera
    // reset do not depend on him.
    Characters::Player* player = _player.Get();
    if (player)
        if (Characters::CharacterAnimator* animator = player->GetCharacterAnimator())
        {
            animator->PlayCustomAnimation(Helpers::AnimationsCharacter::RewardEnd,
                                          Characters::CharacterAnimationLayer::FullBody, 1.0f);
            // Follows the play call so that it is made with the end animation as the current one.
            animator->SetStopCurrentCustomAnimationOnEnd(true);
        }
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        CameraStuff::FieldOfViewUpdater& fovChanger = camera->FovChanger();
        // Returns to the camera's default field of view, not to whatever was set before the chest
        // opened.
        if (CameraStuff::LocalFOVData* defaultFov = fovChanger.FovData().DefaultFOV().Get())
            fovChanger.AnimateToFov(*defaultFov);
    }
    // Raised last, so listeners find the reward paid and the item told to hide. The raid may be
    // null, the hero not.
    if (player)
        PlayerClaimedResource.Raise(_raidData.Get(), *player);
}

void ChestShowItemInHandAction::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_fakeItem", _fakeItem);
    visitor("_offsetFromPlayerToSpawn", _offsetFromPlayerToSpawn);
    visitor("_delayBeforeShowUI", _delayBeforeShowUI);
    visitor("_soundToPlay", _soundToPlay);
    visitor("_fovData", _fovData);
}

} // namespace Quorvane::Environment::Chests
