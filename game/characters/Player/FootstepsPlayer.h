#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Audio/Sounds/SurfaceSoundType.h"

#include <array>
#include <vector>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::Sounds
{
class SurfaceData;
}

namespace Quorvane::Characters
{

class Character;

// Plays a footstep each time its character has walked `_distancePerStep` on the ground, with the sound of the
// nearest surface under him (a `SurfaceData` on a collider hit by a short ray straight down), else the default one.
// It runs only while the character's logic is on.
class FootstepsPlayer final : public engine::Component
{
public:
    static constexpr float OFFSET_FROM_ORIGIN = 1.0f;
    static constexpr engine::Vector3 RAY_DIRECTION{0.0f, -1.0f, 0.0f};
    static constexpr std::size_t MaxHits = 8;

    FootstepsPlayer();

    // [Units: wu]
    float DistanceCovered() const { return _distanceCovered; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayStep();
    void OnOwnerLogicEnabled(engine::Object& sender);
    void OnOwnerLogicDisabled(engine::Object& sender);

    engine::Ref<Character> _characterOwner;
    Core::Sounds::SurfaceSoundType _defaultSoundType = Core::Sounds::SurfaceSoundType::Ground;
    // [Limit: > 0] [Units: wu]
    float _distancePerStep = 3.0f;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Vector3 _previousPosition{0.0f};
    float _distanceCovered = 0.0f;
    std::array<engine::RaycastHit, MaxHits> _cachedHits{};
    // The surfaces under the last step, nearest first.
    std::vector<engine::Ref<Core::Sounds::SurfaceData>> _validSurfaces;
    int _rayLayers = 0;
    bool _following = false;
};

} // namespace Quorvane::Characters
