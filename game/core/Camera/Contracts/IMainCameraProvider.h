#pragma once

#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace engine
{
class Camera;
class Transform;
} // namespace engine

namespace Quorvane::CameraStuff
{

// The scene's main camera, with its pose cached once a frame so that every reader in a frame sees the same one.
class IMainCameraProvider : public ILevelService
{
public:
    virtual engine::Vector3 Position() const = 0;
    virtual engine::Vector3 Forward() const = 0;
    virtual engine::Quaternion Rotation() const = 0;
    virtual engine::Vector3 EulerAngles() const = 0;
    virtual engine::Transform& MainTransform() const = 0;
    virtual engine::Camera& MainCamera() const = 0;
    // Whether the point is in front of the camera and inside its view, edges included.
    virtual bool PointInCameraView(const engine::Vector3& worldPoint) const = 0;
};

} // namespace Quorvane::CameraStuff
