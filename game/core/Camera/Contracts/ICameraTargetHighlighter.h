#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::WorldJobs::Openers
{
class WorldOpener;
}

namespace Quorvane::CameraStuff
{

class ICameraController;
class LocalFOVData;

// The scene's camera tours: queued fly-tos to where the player is asked to act, and a quick fly-to an opener
// whose variant selection has started. The hero can't move while the camera is away.
class ICameraTargetHighlighter : public ILevelService
{
public:
    virtual bool IsShowingTarget() const = 0;
    virtual ICameraController& CameraController() const = 0;
    // Fly to this opener whenever its selection starts.
    virtual void RegisterOpener(WorldJobs::Openers::WorldOpener& worldOpener) = 0;
    // Queues a request and starts working off the queue when it is idle; customFov may be empty.
    virtual void ShowTarget(const engine::Vector3& position, float additionalShowTime, float cameraSpeedMultiplier,
                            engine::Ref<LocalFOVData> customFov) = 0;
    // Abandons the queue and returns to the hero at once.
    virtual void SkipCameraShowing() = 0;
};

} // namespace Quorvane::CameraStuff
