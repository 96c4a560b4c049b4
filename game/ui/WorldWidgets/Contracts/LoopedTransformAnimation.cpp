#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::UI::Details
{

void LoopedTransformAnimation::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    Stop();
}

void LoopedTransformAnimation::Play()
{
    Initialize();
    for (Helpers::UberTransformLocalAnimation& animation : _animations)
        animation.StartAnimation();
    _playing = true;
    SetEnabled(true);
}

void LoopedTransformAnimation::Stop()
{
    _playing = false;
    SetEnabled(false);
}

void LoopedTransformAnimation::Update()
{
    if (!_playing)
    {
        SetEnabled(false);
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    for (Helpers::UberTransformLocalAnimation& animation : _animations)
    {
        animation.Update(deltaTime);
        if (animation.IsCompleted())
            animation.StartAnimation();
    }
}

void LoopedTransformAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_animations", _animations);
}

} // namespace Quorvane::UI::Details
