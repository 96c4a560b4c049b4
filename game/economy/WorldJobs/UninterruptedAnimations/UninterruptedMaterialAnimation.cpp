/*
 * Blends one vector property of a material between an idle and an activated value. Initialize
 * gives the renderers a copy of the original material, so the original keeps its values. Playing
 * and stopping both go through StartTween, which records where the blend starts and ends and
 * enables the component; Update writes the blended value each frame and disables the component
 * when the tween is complete.
 */
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedMaterialAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

UninterruptedMaterialAnimation::UninterruptedMaterialAnimation() = default;
// Defined where Material is a complete type, which the owning pointer needs in order to delete the
// copy.
UninterruptedMaterialAnimation::~UninterruptedMaterialAnimation() = default;

void UninterruptedMaterialAnimation::Initialize()
{
    // A second copy would throw away the value the current one has reached.
    if (_animatedMaterial)
        return;
    SetEnabled(false);
    const engine::Material* original = _originalMaterial.Get();
    if (!original)
        return;
    // One copy serves all the renderers, so a single SetVector changes them together. They get a
    // plain pointer while this component owns the copy, which must therefore outlive their use of
    // it.
    _animatedMaterial = std::make_unique<engine::Material>(*original);
    for (const auto& renderer : _renderers)
        if (renderer)
            renderer->SetSharedMaterial(_animatedMaterial.get());
}

void UninterruptedMaterialAnimation::PlayAnimation()
{
    StartTween(_animationToActiveData, _activatedValue);
}

void UninterruptedMaterialAnimation::StopAnimation()
{
    StartTween(_animationToIdleData, _idleValue);
}

void UninterruptedMaterialAnimation::StartTween(Helpers::CurvedAnimationT& animation, const engine::Vector4& target)
{
    if (!_animatedMaterial)
        return;
    animation.StartAnimation();
    _currentAnimation = &animation;
    // Starting from the present value avoids a jump when a tween is cut short: stopped at 0.4 on
    // the way from 0 to 1, the property goes back from 0.4 to 0.
    _startValue = _animatedMaterial->GetVector(_propertyToAnimate);
    _targetValue = target;
    SetEnabled(true);
}

void UninterruptedMaterialAnimation::Update()
{
    if (!_currentAnimation || !_animatedMaterial)
    {
        SetEnabled(false);
        return;
    }
    _currentAnimation->UpdateAnimation(engine::Time::DeltaTime());
    // A curve that overshoots to 1.2 is held at 1, so the property does not pass its target.
    const float t = std::clamp(_currentAnimation->PassedTCurved(), 0.0f, 1.0f);
    _animatedMaterial->SetVector(_propertyToAnimate, _startValue + (_targetValue - _startValue) * t);
    // Checked after the write, so the last value is on the material before updates stop.
    if (_currentAnimation->IsCompleted())
        SetEnabled(false);
}

void UninterruptedMaterialAnimation::Reflect(engine::FieldVisitor& visitor)
{
    UninterruptedAnimation::Reflect(visitor);
    visitor("_propertyToAnimate", _propertyToAnimate);
    visitor("_idleValue", _idleValue);
    visitor("_activatedValue", _activatedValue);
    visitor("_animationToActiveData", _animationToActiveData);
    visitor("_animationToIdleData", _animationToIdleData);
    visitor("_originalMaterial", _originalMaterial);
    visitor("_renderers", _renderers);
}

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
