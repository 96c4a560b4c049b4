#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::Cutscenes
{

// The intro's hero thrown through the air into the water. It stands so far as the intro step uses it: it keeps
// what it is handed, notes whom it throws and raises PlayerHitWater when told he lands; the flight comes with the
// intro.
class PlayerFlyingCutscene final : public engine::Component
{
public:
    void Construct(CameraStuff::ICameraController* cameraController, Audio::IGlobalAudioPlayer* audioPlayer);
    void Initialize() { _initialized = true; }

    void StartPlayerFlying(Characters::Player& player);
    void HitWater() { PlayerHitWater(); }

    // Null until the flight starts.
    Characters::Player* FlyingPlayer() const;
    bool IsInitialized() const { return _initialized; }

    engine::Event<> PlayerHitWater;

private:
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Characters::Player> _flyingPlayer;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Cutscenes
