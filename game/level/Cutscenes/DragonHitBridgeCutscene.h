#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace engine
{
class Animator;
class BoxCollider;
class Collider;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
class IGlobalAudioPlayer;
} // namespace Quorvane::Audio

namespace Quorvane::CameraStuff
{
class ICameraController;
class LocalFOVData;
} // namespace Quorvane::CameraStuff

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Characters::Visual
{
class PlayerVisualData;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Level::Cutscenes
{

class BridgeFlyingPartsAnimation;

// The intro's dragon breaking the bridge under the hero. The hero stepping into `_trigger` (once) sends the
// dragon in ("Hit" on its flight animator, "FlyIdle" on its body), narrows the view and plays the dragon's cry;
// `_delayBeforePlayShake` later the impact (DestroyBridge) shakes the camera, takes the characters on the bridge
// away, raises BridgeDestroyed, swaps the whole bridge for the broken one, throws its pieces, turns the ambience
// to rain and plays the explosion and its particles.
//
// The characters taken away are those with a collider of the character layer inside `_disableCharactersZone`'s
// box, placed at its object's world position and rotation with half its size (its centre and its object's scale
// are not applied), up to the first 32 colliders found; the hero always stays.
class DragonHitBridgeCutscene final : public engine::Component
{
public:
    static constexpr int HitCollidersCapacity = 32;

    // Hands the particle player to the flying pieces.
    void Construct(CameraStuff::ICameraController* cameraController, VFX::IInstancedParticlesPlayer* particlesPlayer,
                   Audio::IAmbientSFXPlayer* ambientSFXPlayer, Audio::IGlobalAudioPlayer* audioPlayer);
    // The bridge whole, the removal zone off, the pieces' flights built; listens to the trigger. Without a
    // trigger, removal zone, either bridge or the flying pieces it is a configuration error naming the field.
    void Initialize();

    // The impact; once (later calls do nothing). BridgeDestroyed comes inside it, before the bridge swap.
    void DestroyBridge();
    bool IsInitialized() const { return _initialized; }
    bool IsStruck() const { return _struck; }
    bool IsBridgeDestroyed() const { return _destroyed; }

    engine::Event<> BridgeDestroyed;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnPlayerEntered(Characters::Player& player);
    void DisableCharactersOnBridge();

    engine::Ref<Triggers::PlayerTrigger> _trigger;
    // Its object stays inactive until the impact.
    engine::Ref<engine::BoxCollider> _disableCharactersZone;
    engine::Ref<engine::GameObject> _bridgePartToDisable;
    engine::Ref<engine::GameObject> _bridgePartToEnable;
    engine::Ref<CameraStuff::LocalFOVData> _hitFovData;
    engine::Ref<CameraStuff::LocalFOVData> _playerFlyFov;
    // The hero's look from the impact on.
    engine::Ref<Characters::Visual::PlayerVisualData> _newPlayerVisual;
    engine::Ref<BridgeFlyingPartsAnimation> _flyingPartsAnimation;
    engine::Ref<engine::Animator> _dragonFlyAnimator;
    engine::Ref<engine::Animator> _dragonAnimator;
    // From the hero's entry to the impact. [Units: s]
    float _delayBeforePlayShake = 0.4f;
    engine::Ref<Core::Sounds::SoundData> _dragonSound;
    engine::Ref<Core::Sounds::SoundData> _explosionSound;
    float _shakePower = 2.0f;
    // [Units: s]
    float _shakeDuration = 0.3f;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;

    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFXPlayer;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Characters::Player> _player;
    // Filled and read inside one impact only.
    std::array<engine::Collider*, HitCollidersCapacity> _hitedColliders{};
    bool _initialized = false;
    bool _subscribed = false;
    bool _struck = false;
    bool _destroyed = false;
};

} // namespace Quorvane::Level::Cutscenes
