#pragma once

#include "engine/core/Component.h"
#include "game/core/Audio/Sounds/SurfaceSoundType.h"

namespace Quorvane::Core::Sounds
{

// On a walkable surface: which footsteps it makes. Surfaces order by the distance of the last ray that hit them,
// so that the footstep player can take the nearest one.
class SurfaceData final : public engine::Component
{
public:
    SurfaceSoundType SoundType() const { return _soundType; }
    void SetDistanceToRaycast(float distance) { _distanceToRaycast = distance; }
    float DistanceToRaycast() const { return _distanceToRaycast; }

    bool operator<(const SurfaceData& other) const { return _distanceToRaycast < other._distanceToRaycast; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    SurfaceSoundType _soundType = SurfaceSoundType::Ground;
    float _distanceToRaycast = 0.0f;
};

} // namespace Quorvane::Core::Sounds
