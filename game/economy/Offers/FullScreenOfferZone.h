#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/core/Timers/SimpleTimer.h"
#include "game/core/VFX/ParticlesTypeWithSize.h"

#include <functional>
#include <vector>

namespace engine
{
class GameObject;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Characters
{
class IPlayerInput;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI
{
class MainCanvas;
class OfferClaimUI;
} // namespace Quorvane::UI

namespace Quorvane::Offers
{

// A zone that gives the player something for one rewarded ad. When the hero has stayed in its trigger for the
// first delay (counted while the zone runs, once per scene load) and moves slowly enough, his input is blocked,
// he stops and the offer claim screen opens with the kind's window. Closing gives the input back; the offer opens
// again only after he has left and come back. Claiming switches the trigger off for the rest of the scene, gives
// the input back and, after a short delay, plays the claim effects and applies the offer. Nothing is saved.
//
// The trigger must sit on another object than the zone: claiming switches the trigger's object off, and the
// zone's delayed work runs on the zone's own object.
class FullScreenOfferZone : public engine::Component, public Characters::IInputBlockerSource
{
public:
    using OfferEvent = engine::Event<FullScreenOfferZone&>;

    // The one-time set-up, run when the scene starts: looks up the services and wires the trigger; later calls
    // do nothing. The player input and the main canvas must be in the level's services (a configuration error
    // otherwise).
    void Activate();
    bool IsActivated() const { return _initialied; }
    bool OfferShowed() const { return _offerShowed; }

    Audio::IGlobalAudioPlayer* AudioPlayer() const { return _audioPlayer.Get(); }
    UI::MainCanvas* MainCanvas() const { return _mainCanvas.Get(); }
    Characters::Player* MainPlayer() const;

    OfferEvent OfferOpened;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Looks up what the kind needs.
    virtual void OnSelfConstructed() = 0;
    virtual void OnInitialized() = 0;
    // Opens the kind's window on the claim screen.
    virtual void ShowDefaultOfferScreen(UI::OfferClaimUI& offerClaimUI) = 0;
    // Without the default screen: the kind shows its own.
    virtual void OnShowCustomOffer() {}
    virtual void OnUpdate() {}
    // Gives the reward, after the claim effects.
    virtual void ApplyOffer() = 0;

    void Start() override;
    void Update() override;
    // A zone that goes away while its screen is up must not leave the hero's input blocked.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowOffer();
    void OnClaimPressed();
    void OnClosePressed();
    void PlayClaimEffects();
    void RemoveInputBlocker();
    bool PlayerIsSlowEnough() const;
    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);

    float _delayBeforeCanOpenOffer = 0.0f;
    engine::Ref<Triggers::PlayerTrigger> _trigger;
    float _delayBeforeApplyOffer = 0.2f;
    float _ignoreIfPlayerSpeedAbove = 100.0f;
    bool _alwayEnabled = false;
    bool _showDefaultOfferScreen = true;
    engine::Ref<Core::Sounds::SoundData> _claimSound;
    std::vector<engine::Ref<engine::GameObject>> _objectsToDisable;
    std::vector<VFX::ParticlesTypeWithSize> _particles;

    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
    bool _offerShowed = false;
    Helpers::SimpleTimer _offerDelayTimer{0.0f};
    bool _initialied = false;
    bool _inputBlocked = false;
    std::function<void()> _onClaimPressed;
    std::function<void()> _onClosePressed;
};

} // namespace Quorvane::Offers
