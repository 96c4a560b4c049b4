/*
 * Flies a set of objects to random landing points and then lets them drift. Initialize builds one
 * flight per object and switches the updates off; StartFlyAnimation starts the flights and
 * switches them on. A piece is tracked by its index into the flight list: the index leaves the
 * active list when the flight completes, and the landing callback adds the piece's transform to
 * the drifting list. Updates then go on for the drifting pieces.
 */
#include "game/level/Cutscenes/BridgeFlyingPartsAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/Extensions.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <string>

namespace Quorvane::Level::Cutscenes
{

namespace
{
constexpr const char* ComponentName = "BridgeFlyingPartsAnimation";
} // namespace

void BridgeFlyingPartsAnimation::Construct(VFX::IInstancedParticlesPlayer* instancedParticlesPlayer)
{
    _instancedParticlesPlayer.Reset(instancedParticlesPlayer);
}

void BridgeFlyingPartsAnimation::Initialize()
{
    CreateFlyAnimations();
    SetEnabled(false);
}

void BridgeFlyingPartsAnimation::CreateFlyAnimations()
{
    // Every check runs before the lists are cleared, so a configuration error leaves flights built
    // earlier as they were. The random pick below needs at least one landing point.
    if (_targetPoints.empty())
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _targetPoints");
    for (std::size_t i = 0; i < _targetPoints.size(); ++i)
        if (!_targetPoints[i])
            Helpers::ThrowMisconfigured(*this, ComponentName, "has an empty _targetPoints entry " + std::to_string(i));
    for (std::size_t i = 0; i < _objectsToFly.size(); ++i)
        if (!_objectsToFly[i])
            Helpers::ThrowMisconfigured(*this, ComponentName, "has an empty _objectsToFly entry " + std::to_string(i));

    _flyAnimations.clear();
    _flyAnimations.reserve(_objectsToFly.size());
    for (std::size_t i = 0; i < _objectsToFly.size(); ++i)
    {
        engine::GameObject& piece = *_objectsToFly[i];
        engine::Transform& pieceTransform = piece.GetTransform();
        Helpers::UberTransformLocalAnimation& flight = _flyAnimations.emplace_back();
        flight.SetTransformTarget(&pieceTransform);
        flight.SetActivateIfDisabled(true);

        flight.SetUpdatePosition(true);
        // The start pose is read while the flights are built, so the pieces must already stand in
        // their places on the bridge.
        flight.SetStartLocalPosition(pieceTransform.LocalPosition());
        // Each piece draws independently, so several may land on the same point. The local
        // position is used as it is, which is right only if points and pieces share a parent
        // space.
        flight.SetTargetLocalPosition(Extensions::RandomItem(_targetPoints)->LocalPosition());
        // Height has its own curve, apart from the horizontal one, so the path can bend while the
        // piece crosses at an even pace.
        flight.SetPositionCurveXZ(_linearCurve);
        flight.SetPositionCurveY(_yFlyCurve);

        flight.SetUpdateRotation(true);
        flight.SetUseEulerAngles(false);
        flight.SetStartRotation(pieceTransform.LocalEulerAngles());
        // Each angle in [0, 360).
        flight.SetTargetRotation(engine::Quat::ToEuler(engine::Random::RotationUniform()));
        flight.SetRotationCurve(_linearCurve);

        flight.SetAnimationTimeRange(engine::Vector2{_animationFlyRange.Min, _animationFlyRange.Max});
        // The callback keeps an index rather than a reference to the flight. Indices stay valid
        // because flights are never removed one by one, only rebuilt together here.
        flight.SetOnAnimationEndedAction([this, i](Helpers::UberTransformLocalAnimation&) { OnPieceLanded(i); });
        // Hidden only after its transform was read; the flight was told above to activate a
        // disabled piece.
        piece.SetActive(false);
    }
    _activeAnimations.clear();
    _activeAnimations.reserve(_flyAnimations.size());
    for (std::size_t i = 0; i < _flyAnimations.size(); ++i)
        _activeAnimations.push_back(i);
    _swimingObjects.clear();
    // Room for every piece to land once, so that OnPieceLanded does not allocate during play.
    _swimingObjects.reserve(_flyAnimations.size());
}

void BridgeFlyingPartsAnimation::StartFlyAnimation()
{
    // Only flights still in the active list are started: once all have landed, another call starts
    // none until CreateFlyAnimations refills the list.
    for (const std::size_t i : _activeAnimations)
        _flyAnimations[i].StartAnimation();
    SetEnabled(true);
}

void BridgeFlyingPartsAnimation::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    // Last to first: a landed piece leaves the list under the walk.
    for (std::size_t at = _activeAnimations.size(); at-- > 0;)
    {
        Helpers::UberTransformLocalAnimation& flight = _flyAnimations[_activeAnimations[at]];
        flight.Update(deltaTime);
        // With entries 0, 1, 2 and the middle one done, the erase leaves 0, 2. Entry 2 was already
        // updated and entry 0 is next, so none is skipped or updated twice.
        if (flight.IsCompleted())
            _activeAnimations.erase(_activeAnimations.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The river carries what has landed.
    const engine::Vector3 drift = GetTransform().Forward() * (_swimSpeed * deltaTime);
    // A piece destroyed after landing leaves an empty reference, which is passed over. The drift
    // is scaled by the frame time: at speed 1, a frame of 0.02 s moves each piece 0.02 units.
    for (const engine::Ref<engine::Transform>& piece : _swimingObjects)
        if (engine::Transform* transform = piece.Get())
            transform->SetPosition(transform->Position() + drift);
}

void BridgeFlyingPartsAnimation::OnPieceLanded(std::size_t piece)
{
    // A piece whose transform is gone gets neither a drift entry nor a splash.
    engine::Transform* transform = _flyAnimations[piece].TransformTarget();
    if (!transform)
        return;
    _swimingObjects.emplace_back(transform);
    // The splash is optional: without a particles player the piece still drifts.
    if (VFX::IInstancedParticlesPlayer* particles = _instancedParticlesPlayer.Get())
        particles->PlayParticles(VFX::ParticlesType::WaterSplashOnWater, transform->Position(), engine::Quat::Identity,
                                 transform->LocalScale());
}

void BridgeFlyingPartsAnimation::Reflect(engine::FieldVisitor& visitor)
{
    // Only the authored settings are visited; the flights and both tracking lists are made at run
    // time.
    engine::Component::Reflect(visitor);
    visitor("_swimSpeed", _swimSpeed);
    visitor("_animationFlyRange", _animationFlyRange);
    visitor("_yFlyCurve", _yFlyCurve);
    visitor("_objectsToFly", _objectsToFly);
    visitor("_targetPoints", _targetPoints);
    visitor("_linearCurve", _linearCurve);
}

} // namespace Quorvane::Level::Cutscenes
