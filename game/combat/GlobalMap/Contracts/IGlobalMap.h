#pragma once

#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class IPlayerInput;
}

namespace Quorvane::Combat
{

// The world map, a project service; every gameplay scene hands it the scene's camera and input.
class IGlobalMap : public IProjectService
{
public:
    virtual void SetLevelServices(CameraStuff::ICameraController& cameraController,
                                  Characters::IPlayerInput& playerInput) = 0;
};

} // namespace Quorvane::Combat
