/*
 * Drives the output camera from whichever virtual camera is live. ManualUpdate first handles a
 * change of live camera, which starts a blend or cuts, then advances the blend and writes the
 * result to the transform and lens target. The last output is kept, because a blend interrupted by
 * another change starts from it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ICameraLensTarget.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

float CameraBrain::BlendWeight() const
{
    // The time check also keeps the division below from dividing by zero.
    if (!_blending || _blend._time <= 0.0f)
        return 1.0f;
    return _blend.Evaluate(_blendElapsed / _blend._time);
}

bool CameraBrain::IsLive(const VirtualCamera& camera) const
{
    // A cut can leave the old source camera in its field, so that field counts only while
    // blending.
    return _active.Get() == &camera || (_blending && _blendFromCamera.Get() == &camera);
}

void CameraBrain::ManualUpdate(float deltaTime, VirtualCamera* live)
{
    VirtualCamera* outgoing = _active.Get();
    if (live != outgoing)
    {
        // A cut also happens when there is no earlier output to blend from or no camera to blend
        // to.
        if (!_hasOutput || !live || _defaultBlend.IsCut())
            _blending = false;
        else
        {
            // From what is shown: a blend under way, else the outgoing camera (frozen when switched off).
            const bool fromBlend = _blending;
            _blendFromState = fromBlend || !outgoing ? _output : outgoing->State();
            _blendFromCamera =
                !fromBlend && outgoing && outgoing->IsActiveAndEnabled() ? Ref<VirtualCamera>(outgoing) : nullptr;
            // Copied, so that changing the default blend does not disturb the one under way.
            _blend = _defaultBlend;
            _blendElapsed = 0.0f;
            _blending = true;
        }
        _active = Ref<VirtualCamera>(live);
        CameraActivated.Raise(live, outgoing);
    }
    // Read again because event handlers have just run. With no live camera the last pose and lens
    // stay in place.
    live = _active.Get();
    if (!live)
        return;

    const CameraState& target = live->State();
    if (_blending)
    {
        _blendElapsed += deltaTime;
        // A hair of slack, so that frame times summing to the blend time end it in that frame.
        if (_blendElapsed >= _blend._time - 1e-5f)
        {
            _blending = false;
            _blendFromCamera = nullptr;
        }
    }
    if (_blending)
    {
        const VirtualCamera* from = _blendFromCamera.Get();
        _output = CameraState::Lerp(from ? from->State() : _blendFromState, target, BlendWeight());
    }
    else
        _output = target;

    GetTransform().SetPositionAndRotation(_output.position, _output.rotation);
    if (auto* lensTarget = GetComponent<ICameraLensTarget>())
        lensTarget->ApplyCameraLens(_output.lens);
    _hasOutput = true;
    CameraUpdated.Raise(*this);
}

void CameraBrain::OnEnable()
{
    _active = nullptr;
    // With no output on record, the next camera change takes the cut branch in ManualUpdate.
    _hasOutput = false;
    _blending = false;
    _blendFromCamera = nullptr;
    if (auto* system = GetEngine().FindModule<CameraSystem>())
        system->AddBrain(*this);
}

void CameraBrain::OnDisable()
{
    if (auto* system = GetEngine().FindModule<CameraSystem>())
        system->RemoveBrain(*this);
}

void CameraBrain::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_defaultBlend", _defaultBlend);
}

} // namespace engine
