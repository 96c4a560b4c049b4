#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/Camera/ShakeData.h"

namespace engine
{
class CameraNoise;
class FieldVisitor;
class VirtualCamera;
} // namespace engine

namespace Quorvane::CameraStuff
{

// The rig's one shake: drives the noise of the live virtual camera. A new shake replaces the running one and
// fades along the decay curve over its time; a camera without a noise component does not shake.
class CameraShake
{
public:
    // The shake time becomes 1 s; with no amplitude the shake does nothing.
    void Initialize();
    // Ignored when the power or the time is 0 or less.
    void StartShake(float power, float shakeTime);
    void StartShake(const ShakeData& shakeData) { StartShake(shakeData.Power, shakeData.Time); }
    // Takes effect at the next update.
    void StopShakeImmediate() { _amplitude = 0.0f; }
    void SetNewVirtualCamera(engine::VirtualCamera& camera);
    void UpdateShake(float deltaTime);

    float Amplitude() const { return _amplitude; }
    float ShakeTime() const { return _shakeTime; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    float _frequency = 5.0f;
    engine::AnimationCurve _decayCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float _amplitude = 0.0f;
    float _shakeTime = 0.0f;
    float _passedTime = 0.0f;
    engine::Ref<engine::VirtualCamera> _currentVirtualCamera;
    engine::Ref<engine::CameraNoise> _cameraShakePerlin;
    bool _hasShake = false;
};

} // namespace Quorvane::CameraStuff
