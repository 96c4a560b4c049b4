/*
 * Drives the repeating potion errand in the main city: the hero is sent to the map until a potion
 * is in storage, then to the egg. Start gathers the services, restores the growth from the saved
 * loop count and subscribes to the storage, the spend zone and the cut scene. Storage changes
 * switch the mission, arrows and map trigger, while the zone's events drive analytics, ads and
 * growth. The errand begins at once or when the step in _activateAfter completes, and OnDestroy
 * undoes the subscriptions.
 */
#include "game/level/Progression/MainCity/BringPotionFakeTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Progression/MainCity/BringPotionToEggEndlessSpendZone.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

#include <string>

namespace Quorvane::Level::MainCity
{

using Core::LevelServices;
using Core::ProjectServices;

void BringPotionFakeTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_endlessSpendZone", _endlessSpendZone);
    visitor("_eggRuinCutScene", _eggRuinCutScene);
    visitor("_openMapTrigger", _openMapTrigger);
    visitor("_eggUI", _eggUI);
    visitor("_addToProgressPerLoop", _addToProgressPerLoop);
    visitor("_activateAfter", _activateAfter);
    visitor("_bringPotionMission", _bringPotionMission);
    visitor("_goToRaidMission", _goToRaidMission);
    visitor("_delayToShowInterAd", _delayToShowInterAd);
    visitor("_dialogAfterGrow", _dialogAfterGrow);
}

// The field name goes into the message, so the report points at the reference or service group to
// fix in the scene set-up.
void BringPotionFakeTarget::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "BringPotionFakeTarget", "has no " + std::string(field));
}

// Rebuilds the growth from the count alone, so only the count has to be saved. With 0.5 per loop
// the results for 0, 1, 2 and 3 loops are 0, 0.5, 0.75 and 0.875: the steps shrink and the sum
// approaches 1.
float BringPotionFakeTarget::GetProgressFromCompletedLoops(int completedLoopsCount) const
{
    // Each cycle adds its share of what is left to grow.
    float progress = 0.0f;
    // What is still left to grow; progress and share add up to 1 after every pass.
    float share = 1.0f;
    for (int loop = 0; loop < completedLoopsCount; ++loop)
    {
        // Must use the share before the next line reduces it, so that both lines move the same
        // amount.
        progress += _addToProgressPerLoop * share;
        share -= _addToProgressPerLoop * share;
    }
    return progress;
}

// One stored potion is enough. A missing storage, zone or resource type counts as having none,
// which sends the hero to the map.
bool BringPotionFakeTarget::HasEggPotion() const
{
    const MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get();
    const BringPotionToEggEndlessSpendZone* zone = _endlessSpendZone.Get();
    const WorldResources::WorldResourceType* potion = zone ? zone->EggResource() : nullptr;
    return storage && potion && storage->StoredResourcesCountOfType(*potion) >= 1;
}

void BringPotionFakeTarget::Start()
{
    // Checked first, because these references are dereferenced below and in the handlers without
    // another test.
    RequireField(static_cast<bool>(_endlessSpendZone), "_endlessSpendZone");
    RequireField(static_cast<bool>(_eggRuinCutScene), "_eggRuinCutScene");
    RequireField(static_cast<bool>(_eggUI), "_eggUI");
    RequireField(static_cast<bool>(_openMapTrigger), "_openMapTrigger");

    _saveLoadSystem.Reset(ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    _gameAnalytics.Reset(ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAnalytics>());
    _gameAds.Reset(ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
    Audio::IGlobalAudioPlayer* audio = ProjectServices::GetService<Audio::IGlobalAudioPlayer>();
    _speechBubbleCreator.Reset(LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    _worldResourceCreator.Reset(LevelServices::GetService<WorldResources::IWorldResourceCreator>());
    _mainCanvas.Reset(LevelServices::GetService<UI::MainCanvas>());
    _mainMetaStorage.Reset(LevelServices::GetService<MetaStorages::IMainMetaStorage>());
    _arrowPathVisualization.Reset(LevelServices::GetService<Environment::PointingArrows::ArrowPathVisualization>());
    _arrowToLevelProgression.Reset(LevelServices::GetService<Environment::PointingArrows::ArrowsToLevelProgression>());
    auto* camera = LevelServices::GetService<CameraStuff::ICameraController>();
    auto* input = LevelServices::GetService<Characters::IPlayerInput>();
    // The hero is reached through the arrows service, so without that service the check below
    // reports the hero as missing.
    _player.Reset(_arrowToLevelProgression ? _arrowToLevelProgression->Player() : nullptr);
    _missionsCanvas.Reset(_mainCanvas ? _mainCanvas->MissionsDisplay() : nullptr);
    // Analytics, ads, speech bubbles, the canvas and the arrow path are not in this list: they are
    // optional, and the code using them tests for null.
    RequireField(_saveLoadSystem && _worldResourceCreator && _mainMetaStorage && _player && camera && input && audio,
                 "services: save system, item creator, main inventory, hero, camera, input or audio");

    BringPotionToEggEndlessSpendZone& zone = *_endlessSpendZone;
    zone.Construct(*_saveLoadSystem, *_worldResourceCreator);
    _eggRuinCutScene->Construct(*_player, *camera, *input, *audio);

    // Read before the cut scene and the egg display are initialised, since both start from the
    // growth it gives. A first visit has a count of 0 and therefore a progress of 0.
    _completedLoopsCount = _saveLoadSystem->SceneScope().GetInt(COMPLETED_LOOPS_COUNT_KEY, 0);
    const float progress = GetProgressFromCompletedLoops(_completedLoopsCount);
    zone.Initialize();
    _eggRuinCutScene->Initialize(progress);
    _eggUI->Initialize(progress);

    // Subscribed only after everything is initialised, so the handlers can rely on the count and
    // the references. Until the loop starts, storage changes are ignored.
    _mainMetaStorage->StoredResourcesCountChanged().Subscribe(this,
                                                              &BringPotionFakeTarget::OnStoredResourcesCountChanged);
    zone.OnAllResourceSpent.Subscribe(this, &BringPotionFakeTarget::OnAllResourceSpent);
    zone.OnPotionSpent.Subscribe(this, &BringPotionFakeTarget::OnPotionSpent);
    // Without a step to wait for, or with one already opened, the errand starts at once.
    if (!_activateAfter || _activateAfter->IsOpened())
        StartLoop();
    else
        _activateAfter->Completed.Subscribe(this, &BringPotionFakeTarget::OnActivateAfterCompleted);
    _eggRuinCutScene->CutSceneEnded.Subscribe(this, &BringPotionFakeTarget::OnCutSceneEnded);
}

void BringPotionFakeTarget::OnActivateAfterCompleted(Level::Progression::ProgressTarget& target)
{
    // Completed is raised at every completion, so the subscription is dropped to start the loop
    // just once from here.
    target.Completed.UnsubscribeAll(this);
    StartLoop();
}

void BringPotionFakeTarget::StartLoop()
{
    _loopStarted = true;
    RefreshLoop();
}

// Sets trigger, mission and path from one storage check, so the three agree. With a potion the
// trigger is off and both mission and path lead to the egg; without one the trigger is on and they
// lead to the map. It can be called again at any time, as it works from the current stock and not
// from the previous state.
void BringPotionFakeTarget::RefreshLoop()
{
    const bool toEgg = HasEggPotion();
    engine::GameObject& mapTrigger = *_openMapTrigger;
    mapTrigger.SetActive(!toEgg);
    if (UI::Missions::MissionDisplayUI* missions = _missionsCanvas.Get())
        missions->ShowMission(toEgg ? _bringPotionMission.Get() : _goToRaidMission.Get(), false);
    Environment::PointingArrows::ArrowPathVisualization* arrows = _arrowPathVisualization.Get();
    Characters::Player* hero = _player.Get();
    // Without arrows or hero just the path is skipped; the trigger and the mission are already
    // set.
    if (!arrows || !hero)
        return;
    engine::Transform& target = toEgg ? _endlessSpendZone->GetTransform() : mapTrigger.GetTransform();
    arrows->ShowPath(hero->GetTransform(), target, true);
}

void BringPotionFakeTarget::OnStoredResourcesCountChanged(MetaStorages::IMetaStorage&,
                                                          WorldResources::WorldResourceType& resourceType, int)
{
    // Resource types are compared by address, and other resources change nothing here. The changed
    // amount is ignored because RefreshLoop asks the storage itself.
    if (_loopStarted && &resourceType == _endlessSpendZone->EggResource())
        RefreshLoop();
}

// Runs for each report of spent potions, apart from the completion of a loop. The total is part of
// the event name, so a total of 3 ends the name in 3.
void BringPotionFakeTarget::OnPotionSpent(int totalSpentAmount)
{
    if (Core::AnalyticsAndAdvertisement::IGameAnalytics* analytics = _gameAnalytics.Get())
        analytics->InvokeStartedAndCompletedLevel(POTION_BRING_ENENT_NAME + std::to_string(totalSpentAmount));
    // The callback holds its own reference to the ads service and not this object, and tests it
    // when the wait is over. Each call starts a wait of its own.
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> ads = _gameAds;
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayToShowInterAd,
                                          [ads]
                                          {
                                              if (Core::AnalyticsAndAdvertisement::IGameAds* gameAds = ads.Get())
                                                  gameAds->ShowInterstitial(INTERSTITIAL_PLACEMENT);
                                          });
}

void BringPotionFakeTarget::OnAllResourceSpent()
{
    // Raised first, so the saved count, the growth and the event name all include the loop just
    // finished. With 0.5 per loop, going from 1 to 2 takes the egg from 0.5 to 0.75.
    ++_completedLoopsCount;
    // Handed to the save before the cut scene starts, so the growth does not depend on the scene
    // being watched to its end.
    _saveLoadSystem->SceneScope().SaveInt(COMPLETED_LOOPS_COUNT_KEY, _completedLoopsCount);
    const float progress = GetProgressFromCompletedLoops(_completedLoopsCount);
    _eggRuinCutScene->PlayCutScene(progress, {}, 0.0f);
    _eggUI->AnimateToFillProgress(progress);
    if (Core::AnalyticsAndAdvertisement::IGameAnalytics* analytics = _gameAnalytics.Get())
        analytics->InvokeStartedAndCompletedLevel(DRAGON_EGG_GROW + std::to_string(_completedLoopsCount));
}

void BringPotionFakeTarget::OnCutSceneEnded()
{
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get();
    Characters::Player* hero = _player.Get();
    // The dialog is optional: if it, the hero or the bubble service is missing, the cut scene ends
    // without a bubble.
    if (bubbles && hero && _dialogAfterGrow)
        bubbles->CreateSpeechBubble(*_dialogAfterGrow, *hero);
}

void BringPotionFakeTarget::OnDestroy()
{
    // Each reference is tested because Start may not have run or may have stopped at a failed
    // check, leaving some of them unset.
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        storage->StoredResourcesCountChanged().UnsubscribeAll(this);
    if (BringPotionToEggEndlessSpendZone* zone = _endlessSpendZone.Get())
    {
        zone->OnAllResourceSpent.UnsubscribeAll(this);
        zone->OnPotionSpent.UnsubscribeAll(this);
    }
    // Needed when the object goes away while still waiting for this step, which would otherwise
    // call a destroyed handler.
    if (Level::Progression::ProgressTarget* step = _activateAfter.Get())
        step->Completed.UnsubscribeAll(this);
    if (Environment::MainCity::DragonEggVisual* visual = _eggRuinCutScene.Get())
        visual->CutSceneEnded.UnsubscribeAll(this);
}

} // namespace Quorvane::Level::MainCity
