#pragma once

#include "engine/render/CameraLens.h"

namespace engine
{

// The main camera's side of the rig: the camera component (of the renderer) takes each frame's lens.
class ICameraLensTarget
{
public:
    virtual ~ICameraLensTarget() = default;
    virtual void ApplyCameraLens(const CameraLens& lens) = 0;
};

} // namespace engine
