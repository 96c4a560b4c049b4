#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"

namespace Quorvane::CameraStuff
{

// Animates the rig's field of view toward one request at a time; the latest request replaces the previous one
// and starts from wherever the field of view is.
class FieldOfViewUpdater
{
public:
    explicit FieldOfViewUpdater(GlobalFieldOfViewData& fovData) : _fovData(fovData) {}
    FieldOfViewUpdater(const FieldOfViewUpdater&) = delete;
    FieldOfViewUpdater& operator=(const FieldOfViewUpdater&) = delete;

    void SetFovImmediate(LocalFOVData& request);
    void AnimateToFov(LocalFOVData& request);
    void UpdateFovChange(float deltaTime);

    GlobalFieldOfViewData& FovData() const { return *_fovData; }
    float CurrentFov() const { return _currentFov; }

    engine::Event<float> FovChanged;

private:
    engine::Ref<GlobalFieldOfViewData> _fovData;
    engine::Ref<LocalFOVData> _targetFov;
    float _startFov = 0.0f;
    float _currentFov = 0.0f;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::CameraStuff
