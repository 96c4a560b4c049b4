/*
 * Turns the feeding progress into what the player sees and hears around the dragon. Start gathers
 * the services and subscribes to the player trigger, the dragon's logic switches and the progress
 * events; from then on the handlers do the work, and Update only runs down the pause between
 * spoken lines. One feeding can raise three events in a row, new main level, next sub level, then
 * fed, and the animation choices rely on that order. OnDestroy takes the subscriptions back.
 */
#include "game/level/Dragon/DragonFeedZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dragon/DragonFeedData.h"
#include "game/level/Dragon/DragonFeedProgress.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

#include <algorithm>

namespace Quorvane::Dragon
{

// The names given to the visitor identify the serialized fields, so a renamed member needs its
// string kept or the stored data changed with it.
void DragonFeedZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_dragon", _dragon);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_dragonVisual", _dragonVisual);
    visitor("_scaleAnimation", _scaleAnimation);
    visitor("_startScale", _startScale);
    visitor("_finalScale", _finalScale);
    visitor("_glowTime", _glowTime);
    visitor("_upgradeSound", _upgradeSound);
    visitor("_feedSound", _feedSound);
    visitor("_upgrdeParticles", _upgrdeParticles);
    visitor("_eatParticles", _eatParticles);
    visitor("_mouthPoint", _mouthPoint);
    visitor("_flyingItemsAnimationTime", _flyingItemsAnimationTime);
    visitor("_minDelayBetweenFlyingItems", _minDelayBetweenFlyingItems);
    visitor("_delayBeforeUpdateDialogs", _delayBeforeUpdateDialogs);
    visitor("_playerUpgradeDialogs", _playerUpgradeDialogs);
}

void DragonFeedZone::Start()
{
    // These fields are required: the code below dereferences the dragon and the trigger, and
    // SpeakUpgradeDialog draws an index from the dialog list. The visual, particles, sounds and
    // mouth point may stay unset.
    if (!_dragon)
        Helpers::ThrowMisconfigured(*this, "DragonFeedZone", "has no _dragon");
    if (!_playerTrigger)
        Helpers::ThrowMisconfigured(*this, "DragonFeedZone", "has no _playerTrigger");
    if (_playerUpgradeDialogs.empty())
        Helpers::ThrowMisconfigured(*this, "DragonFeedZone", "has no _playerUpgradeDialogs");
    for (const auto& dialog : _playerUpgradeDialogs)
        if (!dialog)
            Helpers::ThrowMisconfigured(*this, "DragonFeedZone", "has an empty entry in _playerUpgradeDialogs");

    // Whatever these lookups return is tested for null where it is used, so a zone lacking one of
    // them still answers feedings with the rest.
    _globalPlayerDragon.Reset(Core::ProjectServices::GetService<GlobalPlayerDragon>());
    _globalAudioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    UI::MainCanvas* canvas = Core::LevelServices::GetServiceOrDefault<UI::MainCanvas>();
    _floatingWindows.Reset(canvas ? canvas->FloatingWindows() : nullptr);
    _spentCanvas.Reset(canvas ? canvas->SpentResources() : nullptr);
    _playerProvider.Reset(Core::LevelServices::GetServiceOrDefault<Characters::IPlayerProvider>());
    _speechBubbleCreator.Reset(Core::LevelServices::GetServiceOrDefault<UI::SpeechBubbles::ISpeechBubbleCreator>());
    // Builds the text once, here, while the warning waits until something is wanted. With both
    // canvas parts absent it reads "no floating windows and no spent-resources canvas on the
    // MainCanvas"; absent speech bubbles are added after a comma.
    if (!canvas)
        _missingServices = "no MainCanvas among the level's services";
    else if (!_floatingWindows || !_spentCanvas)
        _missingServices = std::string("no ") + (!_floatingWindows ? "floating windows" : "") +
                           (!_floatingWindows && !_spentCanvas ? " and no " : "") +
                           (!_spentCanvas ? "spent-resources canvas" : "") + " on the MainCanvas";
    if (!_speechBubbleCreator)
        _missingServices += std::string(_missingServices.empty() ? "" : ", ") + "no speech bubbles in the level";

    if (GenericAnimations::GenericTransformAnimation* pulse = _scaleAnimation.Get())
        pulse->Initialize();
    Triggers::PlayerTrigger& trigger = *_playerTrigger;
    trigger.Initialize();
    trigger.FirstItemEntered().Subscribe(this, &DragonFeedZone::OnPlayerEntered);
    trigger.LastItemExited().Subscribe(this, &DragonFeedZone::OnPlayerExited);
    Characters::Character& dragon = *_dragon;
    dragon.LogicBecameEnabled().Add<&DragonFeedZone::OnDragonLogicEnabled>(*this);
    dragon.LogicBecameDisabled().Add<&DragonFeedZone::OnDragonLogicDisabled>(*this);
    // The two dragon events report only later changes, so a dragon that is already disabled has to
    // be handled once here.
    if (!dragon.Enabled())
        trigger.DisableLogic();
    if (GlobalPlayerDragon* global = _globalPlayerDragon.Get())
    {
        DragonFeedProgress& progress = global->DragonFeedProgress();
        progress.DragonFed.Add<&DragonFeedZone::OnDragonFed>(*this);
        progress.ReachedNextSubLevel.Add<&DragonFeedZone::OnReachedNextSubLevel>(*this);
        progress.ReachedNewMainLevel.Add<&DragonFeedZone::OnReachedNewMainLevel>(*this);
    }
    // Set after the subscriptions, as OnDestroy uses it to tell whether there are any on the
    // dragon and the progress to remove. The scale is then set directly, because a level loaded
    // from the save raises no event.
    _started = true;
    UpdateScale();
}

void DragonFeedZone::Update()
{
    // Counts down the pause that OnDragonFed checks before the hero speaks again.
    _delayDialogTimer.Update(engine::Time::DeltaTime());
}

void DragonFeedZone::WarnMissingServices()
{
    if (_missingServices.empty())
        return;
    engine::Log::Warning("DragonFeedZone '" + GetGameObject().Name() + "' found " + _missingServices +
                             ": the dragon is fed without them",
                         this);
    // Emptying the text is what keeps the warning to a single time; that one message already names
    // everything found absent.
    _missingServices.clear();
}

void DragonFeedZone::OnPlayerEntered(Characters::Player&)
{
    UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get();
    GlobalPlayerDragon* global = _globalPlayerDragon.Get();
    if (!windows)
        WarnMissingServices();
    if (windows && global)
        windows->ShowDragonProgress(GetTransform(), global->DragonFeedProgress());
}

void DragonFeedZone::OnPlayerExited(Characters::Player&)
{
    // No warning here, since OnPlayerEntered has already given it.
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->HideDragonProgress();
}

void DragonFeedZone::OnDragonLogicEnabled(engine::Object&)
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->EnableLogic();
}

void DragonFeedZone::OnDragonLogicDisabled(engine::Object&)
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->DisableLogic();
}

int DragonFeedZone::FlyingIconsCount(int count) const
{
    // Fills the flight time with icons at the chosen spacing. With 1 s and a least delay of 0.1 s,
    // a count of 4 gives 4 icons 0.25 s apart, while 50 gives 10 icons 0.1 s apart.
    return engine::Mathf::RoundToInt(_flyingItemsAnimationTime / DelayBetweenFlyingIcons(count));
}

float DragonFeedZone::DelayBetweenFlyingIcons(int count) const
{
    // The lower bound limits how many icons a large feeding sends out. OnDragonFed asks only for
    // counts above 0, which keeps the division meaningful.
    return std::max(_minDelayBetweenFlyingItems, _flyingItemsAnimationTime / static_cast<float>(count));
}

void DragonFeedZone::OnDragonFed(WorldResources::WorldResourceType* resourceType, int count)
{
    if (Characters::Visual::DragonVisual* visual = _dragonVisual.Get())
    {
        visual->SetIsHitMaterial(true);
        // The earlier glow has to be stopped, or its end would switch the hit material off during
        // the new one. With 0.3 s of glow and a second feeding at 0.2 s, the glow lasts until 0.5
        // s.
        if (_glowRoutine)
            StopRoutine(_glowRoutine);
        _glowRoutine = StartRoutine(Glow());
    }
    if (Characters::Character* dragon = _dragon.Get())
        if (Characters::CharacterMovementBase* movement = dragon->Movement())
            movement->ForceStopMovement();
    // DragonFed is the last event of a feeding, so a reward pose started by OnReachedNewMainLevel
    // is already playing by now and is kept.
    PlayEatAnimationUnlessRewarded();
    if (engine::ParticleSystem* particles = _eatParticles.Get())
        particles->Play();
    if (Audio::IGlobalAudioPlayer* audio = _globalAudioPlayer.Get())
        audio->PlaySound(_feedSound.Get());
    // A feeding of 0 items, or one without a kind, still gets the glow, the bite and the sound,
    // but no icons.
    if (count > 0 && resourceType)
    {
        if (_spentCanvas)
            StartRoutine(FlyIcons(resourceType, FlyingIconsCount(count), DelayBetweenFlyingIcons(count)));
        else
            WarnMissingServices();
    }
    if (_delayDialogTimer.TimeFinished())
    {
        // The pause starts with the attempt, whether or not a line can be shown. At 10 s, feedings
        // during that time stay silent.
        _delayDialogTimer.SetTimeLeft(_delayBeforeUpdateDialogs);
        SpeakUpgradeDialog();
    }
}

void DragonFeedZone::SpeakUpgradeDialog()
{
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get();
    Characters::IPlayerProvider* provider = _playerProvider.Get();
    Characters::Player* hero = provider ? provider->GetPlayer() : nullptr;
    if (!bubbles)
        WarnMissingServices();
    // A hero who is not there ends this quietly; only absent speech bubbles are worth the warning.
    if (!bubbles || !hero)
        return;
    // Start refuses an empty list, so there is an entry to draw.
    const int index = engine::Random::Range(0, static_cast<int>(_playerUpgradeDialogs.size()));
    if (const Dialogs::DialogData* dialog = _playerUpgradeDialogs[static_cast<std::size_t>(index)].Get())
        bubbles->CreateSpeechBubble(*dialog, *hero);
}

engine::Routine DragonFeedZone::Glow()
{
    co_await engine::WaitForSeconds{_glowTime};
    // Fetched again after the wait, as the visual may be gone by then.
    if (Characters::Visual::DragonVisual* visual = _dragonVisual.Get())
        visual->SetIsHitMaterial(false);
    // Clears the handle so that the next feeding does not try to stop a routine that has run out.
    _glowRoutine = {};
}

engine::Routine DragonFeedZone::FlyIcons(WorldResources::WorldResourceType* resourceType, int iconsCount, float delay)
{
    // Held as a Ref because the routine lives on across waits, during which a bare pointer could
    // go stale; it is tested again before each icon.
    const engine::Ref<WorldResources::WorldResourceType> type(resourceType);
    for (int i = 0; i < iconsCount; ++i)
    {
        // The first icon leaves at once and the delay falls only between icons: 4 icons 0.25 s
        // apart are all sent after 0.75 s.
        if (i > 0)
            co_await engine::WaitForSeconds{delay};
        UI::SpentResources::SpentResourcesCanvas* canvas = _spentCanvas.Get();
        // Without a mouth point the icons fly to the zone's own position.
        engine::Transform* mouth = _mouthPoint ? _mouthPoint.Get() : &GetTransform();
        if (!canvas || !type)
            co_return;
        canvas->PlaySpentAnimationFromCanvasToWorld(*type, *mouth);
    }
}

void DragonFeedZone::PlayUnstoppable(int animationHash)
{
    Characters::Character* dragon = _dragon.Get();
    Characters::Animations::CharacterAnimator* animator = dragon ? dragon->GetCharacterAnimator() : nullptr;
    if (!animator)
        return;
    // Must come before the stop-on-end setting below, which applies to the custom animation
    // current at that moment.
    animator->PlayCustomAnimationUnstoppable(animationHash, Characters::CharacterAnimationLayer::FullBody, 1.0f);
    // Ended with its clip, back to the dragon's own moves.
    animator->SetStopCurrentCustomAnimationOnEnd(true);
}

void DragonFeedZone::PlayEatAnimationUnlessRewarded()
{
    Characters::Character* dragon = _dragon.Get();
    const Characters::Animations::CharacterAnimator* animator = dragon ? dragon->GetCharacterAnimator() : nullptr;
    // The reward pose of a new main level is not cut short by the bite that paid for it.
    if (animator && !animator->CurrentAnimationIs(Helpers::AnimationsCharacter::RewardFull))
        PlayUnstoppable(Helpers::AnimationsCharacter::CustomAnimation_0);
}

// Runs for every paid demand, including one that opens a main level. In that case
// OnReachedNewMainLevel has gone first, so the bite is skipped in favour of the reward pose.
void DragonFeedZone::OnReachedNextSubLevel()
{
    PlayEatAnimationUnlessRewarded();
    if (GenericAnimations::GenericTransformAnimation* pulse = _scaleAnimation.Get())
        pulse->Play();
    UpdateScale();
}

void DragonFeedZone::OnReachedNewMainLevel()
{
    // Played without the check used for the bite, and before the other two handlers of the same
    // feeding look at the current animation.
    PlayUnstoppable(Helpers::AnimationsCharacter::RewardFull);
    if (engine::ParticleSystem* particles = _upgrdeParticles.Get())
        particles->Play();
    if (Audio::IGlobalAudioPlayer* audio = _globalAudioPlayer.Get())
        audio->PlaySound(_upgradeSound.Get());
    if (GenericAnimations::GenericTransformAnimation* pulse = _scaleAnimation.Get())
        pulse->Play();
    // The progress raises its main level before the event, so this reads the new level.
    UpdateScale();
}

engine::Vector3 DragonFeedZone::ScaleForMainLevel(int mainLevelIndex) const
{
    // The casts avoid an integer division, which would give 0 for levels 1 and 2. From scale 1 to
    // 2, level 1 gives t = 1/3 and a scale of about 1.33; level 3 and above clamp to the final
    // scale.
    const float t = engine::Mathf::Clamp01(static_cast<float>(mainLevelIndex) /
                                           static_cast<float>(DragonFeedData::ENDLESS_MAIN_LEVEL_INDEX));
    return _startScale + (_finalScale - _startScale) * t;
}

void DragonFeedZone::UpdateScale()
{
    Characters::Visual::DragonVisual* visual = _dragonVisual.Get();
    const GlobalPlayerDragon* global = _globalPlayerDragon.Get();
    if (visual && global)
        visual->SetVisualScale(ScaleForMainLevel(global->DragonFeedProgress().MainLevel()));
}

void DragonFeedZone::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
    // False when Start never ran or stopped at a required field, in which case no handlers were
    // added to the dragon or the progress.
    if (!_started)
        return;
    if (Characters::Character* dragon = _dragon.Get())
    {
        dragon->LogicBecameEnabled().Remove<&DragonFeedZone::OnDragonLogicEnabled>(*this);
        dragon->LogicBecameDisabled().Remove<&DragonFeedZone::OnDragonLogicDisabled>(*this);
    }
    if (GlobalPlayerDragon* global = _globalPlayerDragon.Get())
    {
        // The progress is reached through a project service and can outlive this zone, so a
        // handler left on it would be called on a destroyed component at the next feeding.
        DragonFeedProgress& progress = global->DragonFeedProgress();
        progress.DragonFed.Remove<&DragonFeedZone::OnDragonFed>(*this);
        progress.ReachedNextSubLevel.Remove<&DragonFeedZone::OnReachedNextSubLevel>(*this);
        progress.ReachedNewMainLevel.Remove<&DragonFeedZone::OnReachedNewMainLevel>(*this);
    }
}

} // namespace Quorvane::Dragon
