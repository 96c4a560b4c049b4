/*
 * Flies an icon from a start to a target on the canvas. PlayAnimation stores the flight and
 * applies its first pose, Update advances the time and has ApplyPose work out each pose afresh
 * from the stored ends, and the final frame raises MovedToDestination before the icon is released.
 * Initialize has to run first, since it checks the duration that Update divides by and captures
 * the scale the poses use.
 */
#include "game/ui/SpentResources/SpentResourceDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/ui/Widgets/ResourceIconImageTier.h"

#include <algorithm>

namespace Quorvane::UI::SpentResources
{

// With the default scale curve the icon grows from nothing to its captured scale during the
// flight.
SpentResourceDisplay::SpentResourceDisplay()
    : _positionCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      _scaleCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      _addToYCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f))
{
}

void SpentResourceDisplay::Initialize()
{
    // Written as a negated comparison so that NaN is rejected as well.
    if (!(_animationTime > 0.0f))
        Helpers::ThrowMisconfigured(*this, "SpentResourceDisplay", "has an _animationTime of 0 or less");
    if (!_rectTransform)
        Helpers::ThrowMisconfigured(*this, "SpentResourceDisplay", "has no _rectTransform");
    _defaultScale = GetTransform().LocalScale();
}

void SpentResourceDisplay::Release()
{
    GetGameObject().SetActive(false);
    _released.Raise(*this);
}

void SpentResourceDisplay::SetIcon(WorldResources::WorldResourceType& resourceType)
{
    // The icon image is optional, unlike the rect transform that Initialize insists on.
    if (Details::ResourceIconImageTier* icon = _icon.Get())
        icon->SetIconData(resourceType);
}

void SpentResourceDisplay::PlayAnimation(const engine::Vector2& startPosition, const engine::Vector2& targetPosition)
{
    GetGameObject().SetActive(true);
    _startPosition = startPosition;
    _targetPosition = targetPosition;
    // Rising from y 100 to 300 with a multiplier of 0.5 gives a lift of 100; falling from 300 to
    // 100 gives -100, so the curve bends downwards.
    _maxAddToY = (targetPosition.y - startPosition.y) * _addToYMultiplier;
    _passedTime = 0.0f;
    // Posed at once, so a reused icon isn't left where its last flight ended.
    ApplyPose(0.0f);
}

void SpentResourceDisplay::Update()
{
    _passedTime += engine::Time::DeltaTime();
    // Clamped so the last pose is exactly the end: 0.75 s of a 0.6 s flight gives 1, not 1.25.
    ApplyPose(std::clamp(_passedTime / _animationTime, 0.0f, 1.0f));
    if (_passedTime < _animationTime)
        return;
    // Raised while the icon is still active and in its final pose; Release deactivates it.
    MovedToDestination.Raise(*this);
    Release();
}

void SpentResourceDisplay::ApplyPose(float normalizedTime)
{
    // The clamp keeps an overshooting curve between the two ends; lift and scale are not clamped.
    const float progress = std::clamp(_positionCurve.Evaluate(normalizedTime), 0.0f, 1.0f);
    engine::Vector2 position = _startPosition + (_targetPosition - _startPosition) * progress;
    position.y += _addToYCurve.Evaluate(normalizedTime) * _maxAddToY;
    if (engine::RectTransform* rect = _rectTransform.Get())
        rect->SetAnchoredPosition(position);
    GetTransform().SetLocalScale(_defaultScale * _scaleCurve.Evaluate(normalizedTime));
}

engine::Vector2 SpentResourceDisplay::AnchoredPosition() const
{
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->AnchoredPosition() : engine::Vector2{0.0f};
}

void SpentResourceDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_rectTransform", _rectTransform);
    visitor("_icon", _icon);
    visitor("_animationTime", _animationTime);
    visitor("_positionCurve", _positionCurve);
    visitor("_scaleCurve", _scaleCurve);
    visitor("_addToYMultiplier", _addToYMultiplier);
    visitor("_addToYCurve", _addToYCurve);
}

} // namespace Quorvane::UI::SpentResources
