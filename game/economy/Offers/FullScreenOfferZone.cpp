/*
 * Runs an offer from the hero's arrival in a trigger to the reward. Trigger events switch the zone
 * on and off, the per-frame update decides when to open, and the screen answers through two stored
 * callbacks. Two flags carry the state: one marks the offer as shown during this visit, the other
 * remembers that this zone holds an input blocker. Activate must run first, since it finds the
 * services, builds the callbacks and subscribes to the trigger; derived kinds plug in through the
 * virtual hooks.
 */
#include "game/economy/Offers/FullScreenOfferZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"

namespace Quorvane::Offers
{

void FullScreenOfferZone::Activate()
{
    if (_initialied)
        return;
    // Set before the hooks run, so a hook that calls Activate again returns at once.
    _initialied = true;
    if (!_trigger)
        Helpers::ThrowMisconfigured(*this, "FullScreenOfferZone", "has no _trigger");
    // A zone that is not always enabled sleeps until the hero enters, so its opening delay does
    // not count down while he is away.
    if (!_alwayEnabled)
        SetEnabled(false);

    _audioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _mainCanvas.Reset(Core::LevelServices::GetService<UI::MainCanvas>());
    _playerInput.Reset(Core::LevelServices::GetService<Characters::IPlayerInput>());
    _particlesPlayer.Reset(Core::LevelServices::GetService<VFX::IInstancedParticlesPlayer>());
    // Only the input and the canvas are required; the audio and particle players are tested where
    // they are used, and the claim goes on without them.
    if (!_playerInput)
        Helpers::ThrowMisconfigured(*this, "FullScreenOfferZone", "found no IPlayerInput in the level's services");
    if (!_mainCanvas)
        Helpers::ThrowMisconfigured(*this, "FullScreenOfferZone", "found no MainCanvas in the level's services");
    // The kind's own look-ups come before the trigger is wired, so a configuration error in them
    // leaves no subscription behind. OnInitialized comes last, when everything is ready.
    OnSelfConstructed();

    // The screen may call back after this zone is gone: the callbacks then do nothing.
    const engine::Ref<FullScreenOfferZone> self(this);
    _onClaimPressed = [self]
    {
        if (FullScreenOfferZone* zone = self.Get())
            zone->OnClaimPressed();
    };
    _onClosePressed = [self]
    {
        if (FullScreenOfferZone* zone = self.Get())
            zone->OnClosePressed();
    };
    _trigger->FirstItemEntered().Subscribe(this, &FullScreenOfferZone::OnPlayerEntered);
    _trigger->LastItemExited().Subscribe(this, &FullScreenOfferZone::OnPlayerExited);
    // Set only here, so leaving pauses the delay and does not restart it: with 3 seconds, a visit
    // of 2 leaves 1 for the next. An always enabled zone counts down with nobody inside too.
    _offerDelayTimer.SetTimeLeft(_delayBeforeCanOpenOffer);
    OnInitialized();
}

Characters::Player* FullScreenOfferZone::MainPlayer() const
{
    Characters::IPlayerInput* input = _playerInput.Get();
    return input ? input->MainPlayer() : nullptr;
}

void FullScreenOfferZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_delayBeforeCanOpenOffer", _delayBeforeCanOpenOffer);
    visitor("_trigger", _trigger);
    visitor("_delayBeforeApplyOffer", _delayBeforeApplyOffer);
    visitor("_ignoreIfPlayerSpeedAbove", _ignoreIfPlayerSpeedAbove);
    visitor("_alwayEnabled", _alwayEnabled);
    visitor("_showDefaultOfferScreen", _showDefaultOfferScreen);
    visitor("_claimSound", _claimSound);
    visitor("_objectsToDisable", _objectsToDisable);
    visitor("_particles", _particles);
}

void FullScreenOfferZone::Start()
{
    Activate();
}

void FullScreenOfferZone::Update()
{
    _offerDelayTimer.Update(engine::Time::DeltaTime());
    Triggers::PlayerTrigger* trigger = _trigger.Get();
    // Tested every frame, so a hero who runs in too fast gets the offer once he slows down inside
    // the trigger.
    if (!_offerShowed && trigger && trigger->HasEnteredItemsInside() && _offerDelayTimer.TimeFinished() &&
        PlayerIsSlowEnough())
        ShowOffer();
    OnUpdate();
}

void FullScreenOfferZone::OnDisable()
{
    RemoveInputBlocker();
}

void FullScreenOfferZone::OnDestroy()
{
    RemoveInputBlocker();
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

void FullScreenOfferZone::ShowOffer()
{
    // Marked first, so the next update does not open the offer a second time.
    _offerShowed = true;
    if (Characters::IPlayerInput* input = _playerInput.Get())
    {
        input->AddInputBlocker(*this);
        // Remembers that there is a blocker to take back; RemoveInputBlocker does nothing without
        // it.
        _inputBlocked = true;
    }
    if (Characters::Player* player = MainPlayer())
        if (Characters::CharacterMovementBase* movement = player->Movement())
            movement->ForceStopMovement();
    if (_showDefaultOfferScreen)
    {
        UI::OfferClaimUI* screen = _mainCanvas ? _mainCanvas->OfferClaimScreen() : nullptr;
        if (!screen)
            Helpers::ThrowMisconfigured(*this, "FullScreenOfferZone", "found no offer claim screen on the MainCanvas");
        // The screen gets its callbacks before the kind opens its window on it.
        screen->Show(_onClaimPressed, _onClosePressed);
        ShowDefaultOfferScreen(*screen);
    }
    else
    {
        OnShowCustomOffer();
    }
    // Raised last, so listeners find the screen already up, default or custom.
    OfferOpened.Raise(*this);
}

void FullScreenOfferZone::OnClaimPressed()
{
    // The offer never opens again in this scene load.
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->DisableLogic();
    RemoveInputBlocker();
    // Input is already back during this wait; the reward comes only when it ends, after the
    // effects.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeApplyOffer,
                                          [this]
                                          {
                                              PlayClaimEffects();
                                              ApplyOffer();
                                          });
}

void FullScreenOfferZone::OnClosePressed()
{
    // The shown flag stays until the hero leaves, so the offer does not reopen while he stays.
    RemoveInputBlocker();
}

void FullScreenOfferZone::PlayClaimEffects()
{
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlaySound(_claimSound.Get());
    for (const engine::Ref<engine::GameObject>& object : _objectsToDisable)
        if (engine::GameObject* target = object.Get())
            target->SetActive(false);
    VFX::IInstancedParticlesPlayer* particlesPlayer = _particlesPlayer.Get();
    // Particles come last, so returning here skips neither the sound nor the switched-off objects.
    if (!particlesPlayer)
        return;
    for (const VFX::ParticlesTypeWithSize& particles : _particles)
        particlesPlayer->PlayParticlesColored(particles.ParticlesType,
                                              particles.TransformData.ToWorldData(GetTransform()), particles.Color);
}

// Claim, close, disable and destroy all end here, and more than one of them can happen for one
// offer. The flag lets only the first call remove the blocker.
void FullScreenOfferZone::RemoveInputBlocker()
{
    if (!_inputBlocked)
        return;
    _inputBlocked = false;
    if (Characters::IPlayerInput* input = _playerInput.Get())
        input->RemoveInputBlocker(*this);
}

bool FullScreenOfferZone::PlayerIsSlowEnough() const
{
    Characters::Player* player = MainPlayer();
    Characters::CharacterMovementBase* movement = player ? player->Movement() : nullptr;
    // The limit itself still counts as slow: at 100, a speed of 100 passes. Without a player or a
    // movement there is no speed to wait for, so the test passes.
    return !movement || movement->LastFrameSpeed() <= _ignoreIfPlayerSpeedAbove;
}

void FullScreenOfferZone::OnPlayerEntered(Characters::Player&)
{
    SetEnabled(true);
}

void FullScreenOfferZone::OnPlayerExited(Characters::Player&)
{
    if (!_alwayEnabled)
        SetEnabled(false);
    // Cleared on leaving, which is what lets the offer open again on the next visit.
    _offerShowed = false;
}

} // namespace Quorvane::Offers
