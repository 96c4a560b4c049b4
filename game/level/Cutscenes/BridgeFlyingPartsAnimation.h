#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/core/Helpers/RangeFloat.h"

#include <cstddef>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Level::Cutscenes
{

// The pieces of the broken bridge thrown into the river: each flies from where it stands to a random landing
// point, spinning to a random rotation over its own random time in `_animationFlyRange`, splashes on landing
// ("WaterSplashOnWater" at the piece, with its local scale) and then drifts along this object's forward
// direction at `_swimSpeed`. Pieces are hidden until their flight starts. Per-frame work only while flying or
// drifting; it allocates nothing.
class BridgeFlyingPartsAnimation final : public engine::Component
{
public:
    void Construct(VFX::IInstancedParticlesPlayer* instancedParticlesPlayer);
    // Builds the flights and stays idle. No landing point is a configuration error naming the field.
    void Initialize();
    // One flight per piece, in order; each piece is hidden until it flies.
    void CreateFlyAnimations();
    // Every piece starts its flight from its start pose.
    void StartFlyAnimation();

    int FlyingPiecesCount() const { return static_cast<int>(_activeAnimations.size()); }
    int SwimmingPiecesCount() const { return static_cast<int>(_swimingObjects.size()); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void OnPieceLanded(std::size_t piece);

    // Drift of a landed piece. [Units: wu/s]
    float _swimSpeed = 1.0f;
    // A piece's flight time, drawn per piece. [Units: s] [Limit: 0 <= Min <= Max]
    Helpers::RangeFloat _animationFlyRange{1.0f, 3.0f};
    engine::AnimationCurve _yFlyCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<engine::Ref<engine::GameObject>> _objectsToFly;
    // Where pieces land, as local positions beside the pieces. [Limit: at least one]
    std::vector<engine::Ref<engine::Transform>> _targetPoints;
    engine::AnimationCurve _linearCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    // One flight per piece of `_objectsToFly`, made once.
    std::vector<Helpers::UberTransformLocalAnimation> _flyAnimations;
    // Indices into `_flyAnimations` still in the air.
    std::vector<std::size_t> _activeAnimations;
    std::vector<engine::Ref<engine::Transform>> _swimingObjects;
};

} // namespace Quorvane::Level::Cutscenes
