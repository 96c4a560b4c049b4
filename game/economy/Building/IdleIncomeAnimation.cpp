/*
 * Turns income events into a mesh squash and spaced pop-ups. Start checks that the scene is
 * completed and a building is selected, prepares the squash and subscribes; otherwise it
 * deactivates the object. Each matching event starts the squash at once, while its pop-up is shown
 * or queued depending on the delay timer. Update runs only while there is work: it advances the
 * squash, releases queued pop-ups as the timer expires and then disables the component.
 */
#include "game/economy/Building/IdleIncomeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Building/BuildingOpener.h"
#include "game/economy/Building/BuildingVisual.h"
#include "game/economy/Building/LevelBuilding.h"
#include "game/economy/IdleIncome/Contracts/IBusinessIdleIncome.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/WorldWidgets/Contracts/IWorldPopUpCreator.h"

#include <utility>

namespace Quorvane::Buildings
{

namespace
{
// Enough for the productions of several frames at once; more only grows the buffer.
constexpr std::size_t RESERVED_POP_UPS = 16;
} // namespace

IdleIncomeAnimation::IdleIncomeAnimation() : _scaleCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f))
{
    _delayedPopUps.reserve(RESERVED_POP_UPS);
}

void IdleIncomeAnimation::Construct(
    engine::Ref<Core::GameProgression::IdleIncome::IBusinessIdleIncome> businessIdleIncome,
    engine::Ref<Core::GameProgression::IGlobalGameProgression> globalGameProgression,
    engine::Ref<UI::IWorldPopUpCreator> worldPopUpCreator)
{
    // The flag, not the references, decides whether Start looks the services up, so a null passed
    // in here stays null. The call has to come before Start to have an effect.
    _constructed = true;
    _idleIncome = std::move(businessIdleIncome);
    _globalGameProgression = std::move(globalGameProgression);
    _worldPopUpCreator = std::move(worldPopUpCreator);
}

void IdleIncomeAnimation::Start()
{
    if (!_constructed)
    {
        _idleIncome.Reset(Core::ProjectServices::GetService<Core::GameProgression::IdleIncome::IBusinessIdleIncome>());
        _globalGameProgression.Reset(
            Core::ProjectServices::GetService<Core::GameProgression::IGlobalGameProgression>());
        _worldPopUpCreator.Reset(Core::LevelServices::GetService<UI::IWorldPopUpCreator>());
    }
    // Each link may be missing, and a null travels down the chain to mesh, so the single test
    // below covers an unset opener, no selected building and a building without a visual or mesh.
    const Core::SceneData* scene = _actiavteAfterFinished.Get();
    Core::GameProgression::IGlobalGameProgression* progression = _globalGameProgression.Get();
    const BuildingOpener* opener = _buildingOpener.Get();
    LevelBuilding* building = opener ? opener->CurrentSelectedBuilding() : nullptr;
    BuildingVisual* visual = building ? building->VisualBuilding() : nullptr;
    engine::Transform* mesh = visual ? visual->Mesh() : nullptr;
    if (!scene || !progression || !progression->IsSceneProgressionCompleted(*scene) || !mesh || !_idleIncome)
    {
        GetGameObject().SetActive(false);
        return;
    }

    // The resting scale is read once, before any squash has changed it. Reading it again during a
    // squash would take a flattened mesh as the new target.
    const engine::Vector3 scale = mesh->LocalScale();
    _animation.SetTransformTarget(mesh);
    // Both ends of the range are equal, which fixes the duration instead of letting it vary.
    _animation.SetAnimationTimeRange(engine::Vector2{_animationTime, _animationTime});
    _animation.SetUpdateScale(true);
    // The multiplier works per axis: a resting scale of (2, 2, 2) with the default (1, 0.9, 1)
    // starts at (2, 1.8, 2) and eases back to (2, 2, 2).
    _animation.SetStartScale(scale * _startScaleMultiplier);
    _animation.SetTargetScale(scale);
    _animation.SetScaleCurve(_scaleCurve);
    // An expired timer lets the first production show its pop-up without waiting.
    _delayPopUpTimer.SetTimeLeft(0.0f);
    SetEnabled(false);
    _isSubscribed = true;
    _idleIncome->ProducedNewResources().Subscribe(this, &IdleIncomeAnimation::OnProducedNewResources);
}

void IdleIncomeAnimation::OnProducedNewResources(Core::SceneData& scene,
                                                 WorldResources::WorldResourceType& resourceType, int amount)
{
    // The event also reports other scenes' productions; only the very object this building refers
    // to counts.
    if (&scene != _actiavteAfterFinished.Get())
        return;
    // With the default delay of 0.25 s, three productions in one frame give a pop-up at once, one
    // after about 0.25 s and one after about 0.5 s: the first restarts the timer, so the other two
    // are queued.
    if (_delayPopUpTimer.TimeFinished())
        ShowPopUp(resourceType, amount);
    else
        _delayedPopUps.push_back(DelayedPopUp{engine::Ref<WorldResources::WorldResourceType>(resourceType), amount});
    _animation.StartAnimation();
    // Update may have switched the component off when it last ran idle; without this neither the
    // squash nor the timer would advance.
    SetEnabled(true);
}

void IdleIncomeAnimation::ShowPopUp(WorldResources::WorldResourceType& resourceType, int amount)
{
    if (UI::IWorldPopUpCreator* creator = _worldPopUpCreator.Get())
        creator->ShowResourcePopUp(GetTransform().Position(), resourceType, amount, _popUpAnimationTime);
    // Restarted here for direct and queued pop-ups alike, so the spacing holds whichever way one
    // was released.
    _delayPopUpTimer.SetTimeLeft(_delayBetweenPopUps);
}

void IdleIncomeAnimation::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    if (!_animation.IsCompleted())
        _animation.Update(deltaTime);
    if (!_delayPopUpTimer.TimeFinished())
    {
        _delayPopUpTimer.Update(deltaTime);
        // Tested right after the advance, so one pop-up at most leaves the queue per expiry, and
        // ShowPopUp sets the timer running again for the next.
        if (_delayPopUpTimer.TimeFinished() && DelayedPopUpsCount() > 0)
        {
            // Moved out before the buffer may be cleared below, because clearing destroys the
            // entry. Advancing the head instead of erasing the front avoids shifting the entries
            // behind it.
            DelayedPopUp next = std::move(_delayedPopUps[_delayedPopUpsHead]);
            ++_delayedPopUpsHead;
            if (_delayedPopUpsHead == _delayedPopUps.size())
            {
                // Empty again: the buffer is reused from its start.
                _delayedPopUps.clear();
                _delayedPopUpsHead = 0;
            }
            if (WorldResources::WorldResourceType* type = next.ResourceType.Get())
                ShowPopUp(*type, next.Amount);
        }
    }
    // Idle once the squash is done and nothing waits.
    if (_animation.IsCompleted() && DelayedPopUpsCount() == 0 && _delayPopUpTimer.TimeFinished())
        SetEnabled(false);
}

void IdleIncomeAnimation::OnDestroy()
{
    // Start leaves this false when it deactivates the object, so only a real subscription is
    // removed.
    if (!_isSubscribed)
        return;
    if (auto* income = _idleIncome.Get())
        income->ProducedNewResources().Unsubscribe(this, &IdleIncomeAnimation::OnProducedNewResources);
}

void IdleIncomeAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_actiavteAfterFinished", _actiavteAfterFinished);
    visitor("_buildingOpener", _buildingOpener);
    visitor("_popUpAnimationTime", _popUpAnimationTime);
    visitor("_delayBetweenPopUps", _delayBetweenPopUps);
    visitor("_animationTime", _animationTime);
    visitor("_startScaleMultiplier", _startScaleMultiplier);
    visitor("_scaleCurve", _scaleCurve);
}

} // namespace Quorvane::Buildings
