#pragma once

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine
{

class VirtualCamera;

// On the main camera: each frame (FramePhase::AfterAnimation, through the CameraSystem) it takes the live
// virtual camera's pose and lens, blending from the previous live camera over the default blend, and writes the
// pose to its own transform and the lens to the ICameraLensTarget on its object. The first camera it ever
// sees, and every change while the blend is a cut, takes over in the same frame. Switched off and on again it
// forgets the previous camera, so the next change is a cut.
class CameraBrain final : public Component
{
public:
    const CameraBlendDefinition& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(const CameraBlendDefinition& blend) { _defaultBlend = blend; }

    Ref<VirtualCamera> ActiveVirtualCamera() const { return _active; }
    bool IsBlending() const { return _blending; }
    // 0 to 1 through the running blend (eased), 1 when none runs.
    float BlendWeight() const;
    // The live camera, or the one the running blend comes from.
    bool IsLive(const VirtualCamera& camera) const;

    const CameraState& OutputState() const { return _output; }
    const CameraLens& OutputLens() const { return _output.lens; }

    // The live camera changed: (incoming, outgoing), either may be null.
    Event<VirtualCamera*, VirtualCamera*> CameraActivated;
    // Raised after the pose and lens were written.
    Event<CameraBrain&> CameraUpdated;

    // Called by the CameraSystem once a frame, after the virtual cameras' updates.
    void ManualUpdate(float deltaTime, VirtualCamera* live);

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;

    CameraBlendDefinition _defaultBlend;

    Ref<VirtualCamera> _active;
    bool _hasOutput = false;
    bool _blending = false;
    CameraBlendDefinition _blend;
    float _blendElapsed = 0.0f;
    CameraState _blendFromState;
    Ref<VirtualCamera> _blendFromCamera; // a source still switched on keeps moving during the blend
    CameraState _output;
    int _activeIndex = -1;
};

} // namespace engine
