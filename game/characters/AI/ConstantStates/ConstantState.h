#pragma once

namespace Quorvane::AI::ConstantStates
{

// An AI part that runs every frame whatever the AI's current state.
class ConstantState
{
public:
    virtual ~ConstantState() = default;
    virtual void Update(float deltaTime) = 0;
};

} // namespace Quorvane::AI::ConstantStates
