#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine
{

struct CameraState;

// Shake for the virtual camera on the same object: smooth noise on the position (in the camera's own axes) and
// on the rotation (Euler degrees), scaled by the amplitude gain; the frequency gain speeds it up. A gain of 0 is
// no shake. The noise moves the output only, never the camera's transform.
class CameraNoise final : public Component
{
public:
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    float FrequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }
    void SetPositionAmplitude(const Vector3& amplitude) { _positionAmplitude = amplitude; }
    void SetRotationAmplitude(const Vector3& degrees) { _rotationAmplitude = degrees; }

    // Advances the noise by `deltaTime` and offsets the state.
    void Apply(CameraState& state, float deltaTime);

    void Reflect(FieldVisitor& v) override;

private:
    float _amplitudeGain = 1.0f;
    float _frequencyGain = 1.0f;
    Vector3 _positionAmplitude{0.1f, 0.1f, 0.05f};
    Vector3 _rotationAmplitude{1.0f, 1.0f, 0.5f};
    float _frequency = 2.0f; // cycles a second at frequency gain 1
    int _seed = 0;

    float _time = 0.0f;
};

} // namespace engine
