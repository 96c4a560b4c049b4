/*
 * Scales one camera's noise by the decay curve times the amplitude. Starting a shake or switching
 * cameras writes the gain at once through an update of zero length. The elapsed time survives a
 * switch, so a running shake goes on from the same point on the new camera.
 */
#include "game/core/Camera/CameraShake.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::CameraStuff
{

void CameraShake::Initialize()
{
    _shakeTime = 1.0f;
}

void CameraShake::StartShake(float power, float shakeTime)
{
    if (power <= 0.0f || shakeTime <= 0.0f)
        return;
    _amplitude = power;
    _shakeTime = shakeTime;
    _passedTime = 0.0f;
    UpdateShake(0.0f);
}

void CameraShake::SetNewVirtualCamera(engine::VirtualCamera& camera)
{
    _currentVirtualCamera = camera;
    _cameraShakePerlin = camera.GetComponent<engine::CameraNoise>();
    _hasShake = static_cast<bool>(_cameraShakePerlin);
    if (_hasShake)
        _cameraShakePerlin->SetFrequencyGain(_frequency);
    UpdateShake(0.0f);
}

void CameraShake::UpdateShake(float deltaTime)
{
    // Time passes even on a camera without noise, so a shake can run out there.
    _passedTime += deltaTime;
    engine::CameraNoise* noise = _cameraShakePerlin.Get();
    if (!_hasShake || !noise)
        return;
    // With a shake time of 2 s, 0.5 s in gives 0.25; past the end it stays at 1, where the default
    // curve has reached 0.
    const float progress = _shakeTime > 0.0f ? engine::Mathf::Clamp01(_passedTime / _shakeTime) : 1.0f;
    noise->SetAmplitudeGain(_decayCurve.Evaluate(progress) * _amplitude);
}

void CameraShake::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_frequency", _frequency);
    visitor("_decayCurve", _decayCurve);
}

} // namespace Quorvane::CameraStuff
