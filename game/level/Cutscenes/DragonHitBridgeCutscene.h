#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
class IGlobalAudioPlayer;
} // namespace Quorvane::Audio

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Level::Cutscenes
{

// The intro's dragon breaking the bridge under the hero. It stands so far as the intro step uses it: it keeps
// what it is handed and raises BridgeDestroyed when told the bridge is down; the cut-scene comes with the intro.
class DragonHitBridgeCutscene final : public engine::Component
{
public:
    void Construct(CameraStuff::ICameraController* cameraController, VFX::IInstancedParticlesPlayer* particlesPlayer,
                   Audio::IAmbientSFXPlayer* ambientSFXPlayer, Audio::IGlobalAudioPlayer* audioPlayer);
    void Initialize() { _initialized = true; }

    void DestroyBridge() { BridgeDestroyed(); }
    bool IsInitialized() const { return _initialized; }

    engine::Event<> BridgeDestroyed;

private:
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFXPlayer;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Cutscenes
