/*
 * Feeds a two-bone solve from scene transforms: enabling registers the component with the
 * AnimationSystem, disabling removes it, and Apply turns the current references and weights into
 * one TwoBoneIK call. The references are read anew at each Apply, so a swapped bone or target
 * takes effect at the next one.
 */
#include "engine/animation/TwoBoneIKConstraint.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

void TwoBoneIKConstraint::SetWeight(float weight)
{
    _weight = Mathf::Clamp01(weight);
}

void TwoBoneIKConstraint::SetBones(Ref<Transform> root, Ref<Transform> mid, Ref<Transform> tip)
{
    _root = std::move(root);
    _mid = std::move(mid);
    _tip = std::move(tip);
}

void TwoBoneIKConstraint::Apply()
{
    Transform* root = _root.Get();
    Transform* mid = _mid.Get();
    Transform* tip = _tip.Get();
    Transform* target = _target.Get();
    if (_weight <= 0.0f || !root || !mid || !tip || !target)
        return;
    const Transform* hint = _hint.Get();
    // Kept in a local because Solve takes a pointer; without a hint that pointer is null and the
    // zero goes unused.
    const Vector3 hintPosition = hint ? hint->Position() : Vector3{0.0f};
    TwoBoneIK::Settings settings;
    settings.positionWeight = _weight;
    // The overall weight scales the rotation too: 0.5 with a rotation weight of 0.5 turns the tip
    // a quarter of the way.
    settings.rotationWeight = _weight * Mathf::Clamp01(_targetRotationWeight);
    settings.hintWeight = _hintWeight;
    TwoBoneIK::Solve(*root, *mid, *tip, target->Position(), target->Rotation(), hint ? &hintPosition : nullptr,
                     settings);
}

void TwoBoneIKConstraint::OnEnable()
{
    if (auto* system = GetEngine().FindModule<AnimationSystem>())
        system->AddConstraint(*this);
}

void TwoBoneIKConstraint::OnDisable()
{
    if (auto* system = GetEngine().FindModule<AnimationSystem>())
        system->RemoveConstraint(*this);
}

void TwoBoneIKConstraint::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_root", _root);
    v("_mid", _mid);
    v("_tip", _tip);
    v("_target", _target);
    v("_hint", _hint);
    v("_weight", _weight);
    v("_targetRotationWeight", _targetRotationWeight);
    v("_hintWeight", _hintWeight);
}

} // namespace engine
