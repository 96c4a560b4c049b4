#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine
{

class Transform;

// Makes a chain of bones (a cape, a tail) lag behind the motion of the bones above it. The chain starts at
// `_root` and follows each bone's first child down to a bone without children (the tip). The root stays where
// its parent carries it; every bone below it is a point mass on a spring toward where the pose would put it
// (the pose's segment hung from the point above, as simulated), damped, with optional gravity, kept at the
// pose's segment lengths; each bone is then turned to point at the simulated bone below it.
// Runs in the components' after-animation work, so it starts each frame from the pose the animators wrote
// (a bone no animator writes keeps its pose as bound). Steady frames allocate nothing.
// A missing `_root`, a root without bones below it or two bones at one place is a configuration error when
// the component starts.
class TailChain final : public Component
{
public:
    /// Pull toward the pose per metre of offset. [Limit: >= 0] [Units: 1/s²]
    float Stiffness() const { return _stiffness; }
    void SetStiffness(float stiffness) { _stiffness = stiffness; }
    /// Damping as a fraction of critical damping: 0 swings on, 1 settles without overshoot. [Limit: >= 0]
    float Damping() const { return _damping; }
    void SetDamping(float damping) { _damping = damping; }
    /// Acceleration on every simulated bone, in world space. [Units: m/s²]
    const Vector3& Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity) { _gravity = gravity; }
    // The chain's first bone; set after the component has started, the chain is bound anew at once.
    void SetRoot(Ref<Transform> root);

    // The bones of the chain, root first; empty until the component has started.
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    // Puts the chain back at its pose at rest (after a teleport, say).
    void ResetToPose();

    void Reflect(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void AfterAnimationUpdate() override;

private:
    [[noreturn]] void ConfigurationError(const std::string& what) const;
    void Bind();
    // Takes the pose the animators left (or the bound pose where none wrote) into the pose buffers.
    void ReadPose();
    void Simulate(float deltaTime);
    void WritePose();

    // Designer fields.
    Ref<Transform> _root;
    float _stiffness = 150.0f;
    float _damping = 0.5f;
    Vector3 _gravity{0.0f};

    // Run-time state, sized when bound.
    std::vector<Ref<Transform>> _bones;
    std::vector<Quaternion> _boundLocalRotation;   // the pose where no animator writes
    std::vector<Quaternion> _writtenLocalRotation; // what this component wrote last frame
    std::vector<Vector3> _posePosition;
    std::vector<Quaternion> _poseRotation;
    std::vector<Vector3> _position; // simulated, world space; [0] is the root's
    std::vector<Vector3> _velocity;
    bool _started = false;
    bool _bound = false;
    bool _wrote = false;
};

} // namespace engine
