#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Environment::Chests
{

class Chest;

// One thing a chest does when it opens, in the order of its list.
class ChestAction : public engine::Component
{
public:
    // Finds its services; every action of the chest gets this before any gets Initialize.
    virtual void SelfConstruct() {}
    virtual void Initialize() {}
    // The chest has opened, with the hero standing at it.
    virtual void InvokeActionOnOpen(Chest& chest, Characters::Player& player) = 0;
};

} // namespace Quorvane::Environment::Chests
