/*
 * Runs a chest from closed to opened. The player trigger hands the hero to the opening progress
 * and enables the component; Update then advances the progress, whose events come back to the
 * handlers here that drive the shake, zone marker and bar. When the progress completes, the chest
 * is marked opened, plays its effects, runs its actions and raises Opened. Initialize must have
 * run first, since it creates the progress that the handlers use without a check.
 */
#include "game/combat/Chest/Chest.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/ChestAction.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"

namespace Quorvane::Environment::Chests
{

void Chest::Start()
{
    Initialize();
}

void Chest::Initialize()
{
    // Start calls this again after an earlier explicit call; a second pass would replace the
    // progress and subscribe to the trigger twice.
    if (_initialized)
        return;
    Triggers::PlayerTrigger* trigger = _playerTrigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "Chest", "has no _playerTrigger");
    // Checked before anything is changed, because the loops below use each action without a null
    // test. A failure leaves _initialized false, so OnDestroy has nothing to undo.
    for (const engine::Ref<ChestAction>& action : _actionsOnOpened)
        if (!action)
            Helpers::ThrowMisconfigured(*this, "Chest", "has an empty slot in _actionsOnOpened");
    _initialized = true;
    _openingProgress.emplace(_openTime, _decreaseProgressMultiplier);
    _audioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    for (const engine::Ref<ChestAction>& action : _actionsOnOpened)
        action->SelfConstruct();
    for (const engine::Ref<ChestAction>& action : _actionsOnOpened)
        action->Initialize();
    if (Doors::SubDoor* top = _top.Get())
        top->Initialize();
    if (GenericAnimations::GenericTransformAnimation* bump = _openBumpAnimation.Get())
        if (bump->NeedInitialization())
            bump->Initialize();
    if (UI::Details::LoopedTransformAnimation* shake = _openingAnimation.Get())
    {
        shake->Initialize();
        // The shake rests until OnStartedOpening plays it.
        shake->Stop();
    }
    if (InteractionZones::InteractionZoneVisual* zone = _interactionZoneVisual.Get())
        zone->Initialize();
    if (UI::World::SimpleProgressBar* bar = _progressBar.Get())
    {
        bar->Initialize();
        bar->HideImmediate();
    }
    if (engine::ParticleSystem* dust = _dustParticles.Get())
        dust->Play();
    // An idle chest needs no Update; OnFirstItemEntered switches it on.
    SetEnabled(false);
    trigger->Initialize();
    trigger->FirstItemEntered().Subscribe(this, &Chest::OnFirstItemEntered);
    trigger->LastItemExited().Subscribe(this, &Chest::OnLastItemExited);
    _openingProgress->ProgressHitZero.Subscribe(this, &Chest::OnProgressHitZero);
    _openingProgress->StartedOpening.Subscribe(this, &Chest::OnStartedOpening);
    _openingProgress->StoppedOpening.Subscribe(this, &Chest::OnStoppedOpening);
    _openingProgress->OpenCompleted.Subscribe(this, &Chest::OnOpenCompleted);
    _openingProgress->OpenProgressChangedNormalized.Subscribe(this, &Chest::OnOpenProgressChanged);
}

void Chest::SetCanBeOpened(bool value)
{
    // Stored even when there is no marker. The component's enabled state is left alone, so
    // progress halted by false carries on from the same value after true.
    _canBeOpened = value;
    InteractionZones::InteractionZoneVisual* zone = _interactionZoneVisual.Get();
    if (!zone)
        return;
    if (value)
        zone->Show();
    else
        zone->Hide();
}

void Chest::OnFirstItemEntered(Characters::Player& player)
{
    if (_isOpened)
        return;
    // The progress is not reset here: a hero who returns while it is running back continues from
    // what is left.
    _openingProgress->SetCurrentPlayer(player);
    SetEnabled(true);
}

void Chest::OnLastItemExited(Characters::Player&)
{
    if (_isOpened)
        return;
    // The progress runs back from now; the chest idles again once it is at zero.
    _openingProgress->RemoveCurrentPlayer();
}

void Chest::Update()
{
    if (!_canBeOpened || !_openingProgress)
        return;
    _openingProgress->Update(engine::Time::DeltaTime());
}

// Ends the run back after the hero has left; until then the component has to stay enabled, or the
// progress would freeze part way.
void Chest::OnProgressHitZero()
{
    SetEnabled(false);
}

void Chest::OnStartedOpening()
{
    if (UI::Details::LoopedTransformAnimation* shake = _openingAnimation.Get())
        shake->Play();
    if (InteractionZones::InteractionZoneVisual* zone = _interactionZoneVisual.Get())
        zone->AnimateToScaled();
}

void Chest::OnStoppedOpening()
{
    if (UI::Details::LoopedTransformAnimation* shake = _openingAnimation.Get())
        shake->Stop();
    if (InteractionZones::InteractionZoneVisual* zone = _interactionZoneVisual.Get())
        zone->AnimateToDefaultScale();
}

void Chest::OnOpenProgressChanged(float normalized)
{
    UI::World::SimpleProgressBar* bar = _progressBar.Get();
    if (!bar)
        return;
    // The bar shows only while the progress grows. Its amount is set even while it hides, so it is
    // up to date when it shows again.
    if (_openingProgress->IsOpening())
        bar->Show();
    else
        bar->Hide();
    bar->SetProgressAmount(normalized);
}

void Chest::OnOpenCompleted()
{
    // Set before the effects and actions, so that a trigger event they cause is ignored. The exit
    // handler then no longer removes the current player, who is needed below.
    _isOpened = true;
    SetEnabled(false);
    if (engine::ParticleSystem* particles = _openParticles.Get())
        particles->Play();
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->TryPlaySoundIfVisible(_openSound.Get(), GetTransform().Position());
    if (InteractionZones::InteractionZoneVisual* zone = _interactionZoneVisual.Get())
        zone->Hide();
    // The shake and bar are ended here directly, without relying on OnStoppedOpening being called
    // on completion.
    if (UI::Details::LoopedTransformAnimation* shake = _openingAnimation.Get())
        shake->Stop();
    if (UI::World::SimpleProgressBar* bar = _progressBar.Get())
        bar->Hide();
    if (Doors::SubDoor* top = _top.Get())
        top->AnimateToOpened();
    if (GenericAnimations::GenericTransformAnimation* bump = _openBumpAnimation.Get())
        bump->Play();
    if (engine::ParticleSystem* dust = _dustParticles.Get())
        dust->Stop();
    // Read once, so each action gets the same hero. With no current player the actions are
    // skipped, but Opened is still raised.
    Characters::Player* player = _openingProgress->CurrentPlayer();
    for (const engine::Ref<ChestAction>& action : _actionsOnOpened)
        if (ChestAction* chestAction = action.Get(); chestAction && player)
            chestAction->InvokeActionOnOpen(*this, *player);
    Opened.Raise(*this);
}

void Chest::OnDestroy()
{
    if (!_initialized)
        return;
    // Only the trigger needs unsubscribing, as it is a separate object that may outlive the chest;
    // the progress is a member and its events go with it.
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().Unsubscribe(this, &Chest::OnFirstItemEntered);
        trigger->LastItemExited().Unsubscribe(this, &Chest::OnLastItemExited);
    }
}

// Visits the configured fields only. The opened and can-be-opened flags and the progress are left
// out, so they begin with the values the class gives them.
void Chest::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_openTime", _openTime);
    visitor("_decreaseProgressMultiplier", _decreaseProgressMultiplier);
    visitor("_actionsOnOpened", _actionsOnOpened);
    visitor("_openSound", _openSound);
    visitor("_openParticles", _openParticles);
    visitor("_top", _top);
    visitor("_openingAnimation", _openingAnimation);
    visitor("_openBumpAnimation", _openBumpAnimation);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_dustParticles", _dustParticles);
    visitor("_interactionZoneVisual", _interactionZoneVisual);
    visitor("_progressBar", _progressBar);
}

} // namespace Quorvane::Environment::Chests
