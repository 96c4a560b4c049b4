#pragma once

namespace Quorvane::AI::Dragon
{

class DragonAI;

// One state of the dragon's single-layer machine.
class DragonBaseState
{
public:
    virtual ~DragonBaseState() = default;
    virtual void StateEntered(DragonAI& dragonAI) = 0;
    virtual void StateUpdate(DragonAI& dragonAI, float deltaTime) = 0;
    virtual void StateExited(DragonAI& dragonAI) = 0;
};

} // namespace Quorvane::AI::Dragon
