#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/core/Timers/SimpleTimer.h"

#include <cstddef>
#include <vector>

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Core::GameProgression
{
class IGlobalGameProgression;
namespace IdleIncome
{
class IBusinessIdleIncome;
}
} // namespace Quorvane::Core::GameProgression

namespace Quorvane::UI
{
class IWorldPopUpCreator;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Buildings
{

class BuildingOpener;

// Shows the income a finished scene produces at its building: a squash of the building's mesh and a resource
// pop-up per production, spaced by a fixed delay (productions that come sooner wait their turn). Switched off for
// good while the scene is not finished or the opener has no opened building.
class IdleIncomeAnimation : public engine::Component
{
public:
    IdleIncomeAnimation();

    // Optional: without it the services are looked up when the scene starts.
    void Construct(engine::Ref<Core::GameProgression::IdleIncome::IBusinessIdleIncome> businessIdleIncome,
                   engine::Ref<Core::GameProgression::IGlobalGameProgression> globalGameProgression,
                   engine::Ref<UI::IWorldPopUpCreator> worldPopUpCreator);

    int DelayedPopUpsCount() const { return static_cast<int>(_delayedPopUps.size() - _delayedPopUpsHead); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct DelayedPopUp
    {
        engine::Ref<WorldResources::WorldResourceType> ResourceType;
        int Amount = 0;
    };

    void OnProducedNewResources(Core::SceneData& scene, WorldResources::WorldResourceType& resourceType, int amount);
    void ShowPopUp(WorldResources::WorldResourceType& resourceType, int amount);

    engine::Ref<Core::SceneData> _actiavteAfterFinished;
    engine::Ref<BuildingOpener> _buildingOpener;
    // [Units: s]
    float _popUpAnimationTime = 2.0f;
    // [Units: s]
    float _delayBetweenPopUps = 0.25f;
    // [Units: s]
    float _animationTime = 0.6f;
    engine::Vector3 _startScaleMultiplier{1.0f, 0.9f, 1.0f};
    engine::AnimationCurve _scaleCurve;

    // A queue over a reserved buffer: the pairs from the head on wait their turn.
    std::vector<DelayedPopUp> _delayedPopUps;
    std::size_t _delayedPopUpsHead = 0;
    Helpers::SimpleTimer _delayPopUpTimer{0.0f};
    Helpers::UberTransformLocalAnimation _animation;
    bool _isSubscribed = false;
    bool _constructed = false;

    engine::Ref<Core::GameProgression::IdleIncome::IBusinessIdleIncome> _idleIncome;
    engine::Ref<Core::GameProgression::IGlobalGameProgression> _globalGameProgression;
    engine::Ref<UI::IWorldPopUpCreator> _worldPopUpCreator;
};

} // namespace Quorvane::Buildings
