#include "game/core/Animations/GenericTransformAnimation.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <functional>

namespace Quorvane::GenericAnimations
{

Helpers::UberTransformLocalAnimation* GenericTransformAnimation::Animation()
{
    return _transformAnimations.empty() ? nullptr : &_transformAnimations.front();
}

void GenericTransformAnimation::InitializeInternal()
{
    for (auto& animation : _transformAnimations)
        animation.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation& ended)
                                            { OnAnimationEnded(ended); });
    // Playing never allocates: the active list has room for every tween.
    _activeAnimations.reserve(_transformAnimations.size());
    SetEnabled(false);
}

void GenericTransformAnimation::PlayInternal()
{
    _activeAnimations.clear();
    for (std::size_t i = 0; i < _transformAnimations.size(); ++i)
    {
        _transformAnimations[i].StartAnimation();
        _activeAnimations.push_back(static_cast<int>(i));
    }
    _finishedAnimationsCount = 0;

    // Nothing to wait for: the play is over at once.
    if (_transformAnimations.empty())
    {
        SetEnabled(false);
        InvokeAnimationEnded();
        return;
    }
    SetEnabled(true);
}

void GenericTransformAnimation::StopInternal()
{
    _activeAnimations.clear();
    _finishedAnimationsCount = 0;
    SetEnabled(false);
}

void GenericTransformAnimation::SetDelayInternal(float delay)
{
    for (auto& animation : _transformAnimations)
        animation.SetDelay(delay);
}

void GenericTransformAnimation::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    // Backwards, so that a tween that ends and leaves the list does not shift the ones still to come.
    for (int i = static_cast<int>(_activeAnimations.size()) - 1; i >= 0; --i)
    {
        if (i >= static_cast<int>(_activeAnimations.size()))
            continue;
        const auto index = static_cast<std::size_t>(_activeAnimations[static_cast<std::size_t>(i)]);
        _transformAnimations[index].Update(deltaTime);
    }
}

void GenericTransformAnimation::OnAnimationEnded(Helpers::UberTransformLocalAnimation& animation)
{
    // Copies of a tween carry its end callback along; only our own tweens count.
    const Helpers::UberTransformLocalAnimation* first = _transformAnimations.data();
    const std::less<const Helpers::UberTransformLocalAnimation*> before;
    if (before(&animation, first) || !before(&animation, first + _transformAnimations.size()))
        return;
    const int index = static_cast<int>(&animation - first);
    auto it = std::find(_activeAnimations.begin(), _activeAnimations.end(), index);
    // A tween finished from outside while not playing counts for nothing.
    if (it == _activeAnimations.end())
        return;
    _activeAnimations.erase(it);
    ++_finishedAnimationsCount;
    if (_finishedAnimationsCount >= static_cast<int>(_transformAnimations.size()))
    {
        SetEnabled(false);
        InvokeAnimationEnded();
    }
}

void GenericTransformAnimation::Reflect(engine::FieldVisitor& visitor)
{
    GenericAnimation::Reflect(visitor);
    visitor("_transformAnimations", _transformAnimations);
}

} // namespace Quorvane::GenericAnimations
