#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/CurvedAnimationT.h"
#include "game/economy/WorldJobs/Contracts/UninterruptedAnimation.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Material;
class Renderer;
} // namespace engine

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

// A material value that eases toward its worked value while a timed state is worked and back to its idle value
// when stopped. One copy of the material, made at set-up, is shared by all the renderers; its per-frame work runs
// only while a change is under way.
class UninterruptedMaterialAnimation final : public UninterruptedAnimation
{
public:
    UninterruptedMaterialAnimation();
    ~UninterruptedMaterialAnimation() override;

    void Initialize() override;
    void ResetAnimation() override {}
    void PlayAnimation() override;
    void StopAnimation() override;
    void SetAnimationSpeedMultiplier(float) override {}

    engine::Material* AnimatedMaterial() const { return _animatedMaterial.get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void StartTween(Helpers::CurvedAnimationT& animation, const engine::Vector4& target);

    std::string _propertyToAnimate;
    engine::Vector4 _idleValue{0.0f};
    engine::Vector4 _activatedValue{1.0f};
    Helpers::CurvedAnimationT _animationToActiveData;
    Helpers::CurvedAnimationT _animationToIdleData;
    engine::Ref<engine::Material> _originalMaterial;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::unique_ptr<engine::Material> _animatedMaterial;
    Helpers::CurvedAnimationT* _currentAnimation = nullptr;
    engine::Vector4 _startValue{0.0f};
    engine::Vector4 _targetValue{0.0f};
};

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
