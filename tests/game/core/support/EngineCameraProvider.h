#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"

namespace QuorvaneTests
{

// The scene's main camera as the map and the autoplay read it: an engine camera of its own, at this object's pose,
// seeing every point.
class EngineCameraProvider final : public engine::Component, public Quorvane::CameraStuff::IMainCameraProvider
{
public:
    engine::Ref<engine::Camera> camera;

    engine::Vector3 Position() const override { return GetTransform().Position(); }
    engine::Vector3 Forward() const override { return GetTransform().Forward(); }
    engine::Quaternion Rotation() const override { return GetTransform().Rotation(); }
    engine::Vector3 EulerAngles() const override { return engine::Vector3{0.0f}; }
    engine::Transform& MainTransform() const override { return GetTransform(); }
    engine::Camera& MainCamera() const override { return *camera; }
    bool PointInCameraView(const engine::Vector3&) const override { return true; }
};

} // namespace QuorvaneTests
