#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/serialize/Asset.h"

namespace Quorvane::CameraStuff
{

// One field-of-view request: where to go (degrees), how fast and with which easing.
class LocalFOVData : public engine::Asset
{
public:
    LocalFOVData() = default;
    LocalFOVData(float fov, float changeTime) : _fov(fov), _changeTime(changeTime) {}

    float FOV() const { return _fov; }
    float ChangeTime() const { return _changeTime; }
    const engine::AnimationCurve& ChangeCurve() const { return _changeCurve; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    float _fov = 15.0f;
    float _changeTime = 0.2f;
    engine::AnimationCurve _changeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace Quorvane::CameraStuff
