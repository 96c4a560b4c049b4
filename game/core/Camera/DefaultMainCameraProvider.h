#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"

namespace engine
{
class Camera;
class CameraBrain;
class Transform;
} // namespace engine

namespace Quorvane::CameraStuff
{

// On the main camera: caches its pose after each frame's work (once the rig's brain has placed it).
class DefaultMainCameraProvider final : public engine::Component, public IMainCameraProvider
{
public:
    static constexpr float MIN_VIEWPORT = 0.0f;
    static constexpr float MAX_VIEWPORT = 1.0f;

    // Finds the camera on this object and caches its pose; a missing camera is a configuration error.
    void Initialize();
    // Places the main camera directly.
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::Vector3 Position() const override { return _cachedPosition; }
    engine::Vector3 Forward() const override { return _cachedForward; }
    engine::Quaternion Rotation() const override { return _cachedRotation; }
    engine::Vector3 EulerAngles() const override { return _cachedEulerAngles; }
    engine::Transform& MainTransform() const override;
    engine::Camera& MainCamera() const override;
    bool PointInCameraView(const engine::Vector3& worldPoint) const override;

protected:
    void AfterAnimationUpdate() override;
    void OnDestroy() override;

private:
    void CachePose();
    void OnBrainUpdated(engine::CameraBrain& brain);

    engine::Vector3 _cachedPosition{0.0f};
    engine::Vector3 _cachedForward{0.0f, 0.0f, 1.0f};
    engine::Quaternion _cachedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _cachedEulerAngles{0.0f};
    bool _poseCached = false;
    engine::Ref<engine::Transform> _cachedTransform;
    engine::Ref<engine::Camera> _mainCamera;
    // The rig's brain on the same object, if any: it moves the camera after the components' frame work.
    engine::Ref<engine::CameraBrain> _brain;
};

} // namespace Quorvane::CameraStuff
