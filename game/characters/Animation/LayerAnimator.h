#pragma once

#include "engine/core/Ref.h"
#include "game/characters/Animation/AnimatorLayerWeightData.h"

#include <vector>

namespace engine
{
class Animator;
}

namespace Quorvane::Characters
{

// Fades the weights of an animator's upper layers in and out over time; its owner advances it every frame.
class LayerAnimator
{
public:
    static constexpr float MAX_LAYER_WEIGHT = 1.0f;
    static constexpr float MIN_LAYER_WEIGHT = 0.0f;
    static constexpr float TO_MAX_ANIMATION_TIME = 0.3f; // [Units: s]
    static constexpr float TO_MIN_ANIMATION_TIME = 0.6f; // [Units: s]

    explicit LayerAnimator(engine::Animator& animator);

    void AnimateLayerToFull(int layerIndex);
    void AnimateLayerToZero(int layerIndex);
    // A fade already heading to the same weight goes on; one heading elsewhere restarts from the layer's
    // current weight. [Units: s]
    void SetupLayerAnimation(int layerIndex, float targetLayerWeight, float animationTime);
    void UpdateLayerAnimation(float deltaTime);
    // Advances the fade at `indexInList`; true once it reached its target (the fade is then removed).
    bool UpdateAndCompleteLayer(int indexInList, float deltaTime);
    bool HasLayerWithIndex(int layerIndex, int& indexInList) const;

private:
    engine::Ref<engine::Animator> _animator;
    std::vector<AnimatorLayerWeightData> _layersToUpdate;
};

} // namespace Quorvane::Characters
