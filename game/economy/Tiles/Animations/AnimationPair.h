#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/Tiles/Contracts/IAnimationsGroupProvider.h"

#include <vector>

namespace Quorvane::Tiles::Animations
{

class CustomAnimation;
class SimpleTransformAnimationSetup;

// A group of transform setups and custom pieces: every setup's tweens in setup order, then the custom pieces.
class AnimationPair : public engine::Component, public IAnimationsGroupProvider
{
public:
    float DelayBetweenAnimations() const override { return _additionalDelayBetweenAnimations; }
    // Built on the first call and kept.
    const std::vector<engine::Ref<IAnimation>>& GetAllAnimations() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // [Units: s]
    float _additionalDelayBetweenAnimations = 0.0f;
    std::vector<engine::Ref<SimpleTransformAnimationSetup>> _transformAnimations;
    std::vector<engine::Ref<CustomAnimation>> _customAnimations;
    std::vector<engine::Ref<IAnimation>> _allAnimations;
    bool _built = false;
};

} // namespace Quorvane::Tiles::Animations
