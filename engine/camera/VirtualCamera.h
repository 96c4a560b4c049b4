#pragma once

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/CameraLens.h"

namespace engine
{

class Transform;

// A camera the brain can make live: the enabled one of highest priority is live (ties: the one enabled last).
// With a follow target its transform moves to the target plus the offset, damped per axis; with a look-at
// target it turns toward it; without targets it stays where its transform is put. A CameraNoise on the same
// object shakes its output. Switched on again, it jumps to its targets instead of travelling there.
class VirtualCamera final : public Component
{
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    Ref<Transform> Follow() const { return _follow; }
    void SetFollow(Ref<Transform> target) { _follow = std::move(target); }
    Ref<Transform> LookAt() const { return _lookAt; }
    void SetLookAt(Ref<Transform> target) { _lookAt = std::move(target); }
    const Vector3& FollowOffset() const { return _followOffset; }
    void SetFollowOffset(const Vector3& offset) { _followOffset = offset; }
    // Seconds to cover 99% of the way to the follow point, per world axis; 0 follows rigidly.
    const Vector3& Damping() const { return _damping; }
    void SetDamping(const Vector3& seconds) { _damping = seconds; }

    const CameraLens& Lens() const { return _lens; }
    void SetLens(const CameraLens& lens) { _lens = lens; }
    void SetFieldOfView(float degrees) { _lens._fieldOfView = degrees; }
    void SetOrthographicSize(float size) { _lens._orthographicSize = size; }

    // The pose and lens of the last update, shake included.
    const CameraState& State() const { return _state; }

    // Puts the camera at a pose at once; damping goes on from there.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);
    // The next update goes straight to the targets.
    void ResetDamping() { _previousStateValid = false; }
    // Takes another camera's position, rotation and lens, and with `includeTargets` its follow and look-at targets.
    void CopyFrom(const VirtualCamera& other, bool includeTargets);

    // Called by the CameraSystem once a frame.
    void UpdateCameraState(float deltaTime);

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;

    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    Vector3 _followOffset{0.0f, 0.0f, -10.0f};
    Vector3 _damping{1.0f, 1.0f, 1.0f};
    CameraLens _lens;

    CameraState _state;
    bool _previousStateValid = false;
    int _activeIndex = -1;
};

} // namespace engine
