#pragma once

namespace Quorvane::AI::ConstantStates
{

// An AI part that runs every frame beside the AI's states.
class ConstantState
{
public:
    virtual ~ConstantState() = default;
    // [Units: s]
    virtual void Update(float deltaTime) = 0;
};

} // namespace Quorvane::AI::ConstantStates
