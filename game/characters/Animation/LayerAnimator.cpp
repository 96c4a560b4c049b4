/*
 * Fades the weights of several animator layers at once. A request stores an entry with start,
 * target and duration, and each update moves the entries linearly, writes their weights and drops
 * the finished ones. A layer has at most one entry, because a new target replaces the one in
 * progress.
 */
#include "game/characters/Animation/LayerAnimator.h"

#include "engine/animation/Animator.h"

#include <algorithm>

namespace Quorvane::Characters
{

LayerAnimator::LayerAnimator(engine::Animator& animator) : _animator(animator)
{
    _layersToUpdate.reserve(4);
}

void LayerAnimator::AnimateLayerToFull(int layerIndex)
{
    SetupLayerAnimation(layerIndex, MAX_LAYER_WEIGHT, TO_MAX_ANIMATION_TIME);
}

void LayerAnimator::AnimateLayerToZero(int layerIndex)
{
    SetupLayerAnimation(layerIndex, MIN_LAYER_WEIGHT, TO_MIN_ANIMATION_TIME);
}

void LayerAnimator::SetupLayerAnimation(int layerIndex, float targetLayerWeight, float animationTime)
{
    // Starting from the present weight keeps a reversal from jumping: a fade-in caught at 0.4
    // fades out from 0.4, over the full time of the new fade.
    const float startWeight = _animator ? _animator->GetLayerWeight(layerIndex) : 0.0f;
    int indexInList = -1;
    if (HasLayerWithIndex(layerIndex, indexInList))
    {
        AnimatorLayerWeightData& entry = _layersToUpdate[static_cast<std::size_t>(indexInList)];
        // Repeating the same target must not restart the fade, or frequent requests would keep it
        // from finishing.
        if (entry.TargetWeight == targetLayerWeight)
            return;
        entry = AnimatorLayerWeightData(layerIndex, startWeight, targetLayerWeight, animationTime);
        return;
    }
    _layersToUpdate.emplace_back(layerIndex, startWeight, targetLayerWeight, animationTime);
}

void LayerAnimator::UpdateLayerAnimation(float deltaTime)
{
    // Runs backwards because a finished entry is erased on the way, which shifts just the entries
    // already visited.
    for (int i = static_cast<int>(_layersToUpdate.size()) - 1; i >= 0; --i)
        UpdateAndCompleteLayer(i, deltaTime);
}

bool LayerAnimator::UpdateAndCompleteLayer(int indexInList, float deltaTime)
{
    AnimatorLayerWeightData& entry = _layersToUpdate[static_cast<std::size_t>(indexInList)];
    entry.PassedTime += deltaTime;
    // The clamp prevents overshoot: 0.35 s into a 0.3 s fade gives 1. A duration of 0 or less also
    // gives 1, without dividing by it.
    const float t = entry.AnimationTime > 0.0f ? std::clamp(entry.PassedTime / entry.AnimationTime, 0.0f, 1.0f) : 1.0f;
    entry.CurrentWeight = entry.StartWeight + (entry.TargetWeight - entry.StartWeight) * t;
    if (_animator)
        _animator->SetLayerWeight(entry.Index, entry.CurrentWeight);
    if (entry.PassedTime < entry.AnimationTime)
        return false;
    // The erase invalidates entry, so it must not be read past this point.
    _layersToUpdate.erase(_layersToUpdate.begin() + indexInList);
    return true;
}

bool LayerAnimator::HasLayerWithIndex(int layerIndex, int& indexInList) const
{
    for (std::size_t i = 0; i < _layersToUpdate.size(); ++i)
        if (_layersToUpdate[i].Index == layerIndex)
        {
            indexInList = static_cast<int>(i);
            return true;
        }
    indexInList = -1;
    return false;
}

} // namespace Quorvane::Characters
