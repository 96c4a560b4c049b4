#include "game/characters/AI/Dragon/DragonAI.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"

namespace Quorvane::AI::Dragon
{

namespace
{
bool InMainCity()
{
    const Core::ISceneChanger* sceneChanger = Core::ProjectServices::GetService<Core::ISceneChanger>();
    if (!sceneChanger)
        return false;
    const engine::Ref<Core::AllGameScenesDataContainer> scenes = sceneChanger->AllGameScenesContainer();
    const Core::SceneData* current = sceneChanger->CurrentScene().Get();
    return current && scenes && scenes->MainCity().Get() == current;
}
} // namespace

void DragonAI::OnInitialized()
{
    _idleState.Construct(*this);
    _idleState.Initialize();
    _searchState.Construct(*this, InMainCity());
    _searchState.Initialize();
    SetFollowTarget(_followTarget);
    StartIdle();
}

void DragonAI::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    _searchState.UpdateTimer(deltaTime);
    if (_currentState)
        _currentState->StateUpdate(*this, deltaTime);
}

void DragonAI::SetFollowTarget(engine::Ref<engine::Transform> followTarget)
{
    _followTarget = followTarget;
    _searchState.SetFollowTarget(std::move(followTarget));
}

void DragonAI::MoveToPoint(const engine::Vector3& position, const engine::Vector3& facingForward)
{
    _moveState.SetTargetPositionAndForward(position, facingForward);
    SetCurrentState(_moveState);
}

void DragonAI::StartIdle()
{
    SetCurrentState(_idleState);
}

void DragonAI::SetCurrentState(DragonBaseState& state)
{
    if (_currentState)
        _currentState->StateExited(*this);
    _currentState = &state;
    _currentState->StateEntered(*this);
}

Characters::CharacterMovementBase* DragonAI::Movement() const
{
    const Characters::Character* character = GetCharacter();
    return character ? character->Movement() : nullptr;
}

void DragonAI::Reflect(engine::FieldVisitor& visitor)
{
    CharacterAI::Reflect(visitor);
    visitor("_followTarget", _followTarget);
    // The parts' tuning fields sit beside the AI's own, as the designer sees them on the dragon template.
    _searchState.Reflect(visitor);
    _idleState.Reflect(visitor);
}

} // namespace Quorvane::AI::Dragon
