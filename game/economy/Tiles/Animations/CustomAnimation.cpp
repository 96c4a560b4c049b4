/*
 * Works out the delay a custom piece waits and reports its end; the piece itself supplies the
 * behaviour through OnInitialized.
 */
#include "game/economy/Tiles/Animations/CustomAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Tiles::Animations
{

void CustomAnimation::Initialize(float delay)
{
    // An owner's delay of 0.5 s plus a constant 0.2 s gives 0.7 s; ignoring delays drops the
    // constant too.
    OnInitialized(_ignoreDelay ? 0.0f : _additionalConstantDelay + delay);
}

void CustomAnimation::SetObjectActive(bool value)
{
    GetGameObject().SetActive(value);
}

void CustomAnimation::InvokeAnimationEnded()
{
    // Switched off before the event, so a listener that reactivates the object is not overruled.
    if (_disableOnAnimationEnd)
        GetGameObject().SetActive(false);
    _animationEnded.Raise(*this);
}

void CustomAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_disableOnAnimationEnd", _disableOnAnimationEnd);
    visitor("_priority", _priority);
    visitor("_ignoreDelay", _ignoreDelay);
    visitor("_additionalConstantDelay", _additionalConstantDelay);
}

} // namespace Quorvane::Tiles::Animations
