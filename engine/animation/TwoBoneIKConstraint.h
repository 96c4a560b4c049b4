#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{

class Transform;

// A two-bone IK constraint of a character's rig (the carrying hand pulled onto the carried stack). Applied by
// the AnimationSystem right after the animators have written their poses; its weight blends it in and out.
class TwoBoneIKConstraint final : public Component
{
public:
    float Weight() const { return _weight; }
    void SetWeight(float weight);

    Ref<Transform> Root() const { return _root; }
    Ref<Transform> Mid() const { return _mid; }
    Ref<Transform> Tip() const { return _tip; }
    Ref<Transform> Target() const { return _target; }
    Ref<Transform> Hint() const { return _hint; }
    void SetBones(Ref<Transform> root, Ref<Transform> mid, Ref<Transform> tip);
    void SetTarget(Ref<Transform> target) { _target = std::move(target); }
    void SetHint(Ref<Transform> hint) { _hint = std::move(hint); }
    void SetTargetRotationWeight(float weight) { _targetRotationWeight = weight; }

    // Solves once with the current weight (nothing at weight 0 or with a bone or the target missing).
    void Apply();

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    Ref<Transform> _root;
    Ref<Transform> _mid;
    Ref<Transform> _tip;
    Ref<Transform> _target;
    Ref<Transform> _hint;
    float _weight = 1.0f;
    float _targetRotationWeight = 1.0f;
    float _hintWeight = 1.0f;

    int _activeIndex = -1;
};

} // namespace engine
