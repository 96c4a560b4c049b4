#pragma once

namespace Quorvane::Characters
{

// One running fade of an animator layer's weight.
struct AnimatorLayerWeightData
{
    AnimatorLayerWeightData(int layerIndex, float startWeight, float targetWeight, float animationTime)
        : Index(layerIndex), StartWeight(startWeight), CurrentWeight(startWeight), TargetWeight(targetWeight),
          AnimationTime(animationTime)
    {
    }

    int Index;
    float StartWeight;
    float CurrentWeight;
    float TargetWeight;
    float PassedTime = 0.0f; // [Units: s]
    float AnimationTime;     // [Units: s]
};

} // namespace Quorvane::Characters
