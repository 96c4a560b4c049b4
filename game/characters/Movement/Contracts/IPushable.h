#pragma once

#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"

namespace Quorvane::Characters
{

// A character's knock-back: pushed away along a direction with a power; hits and push-away zones use it.
class IPushable : public IPositionProvider
{
public:
    // The direction is horizontal and normalised (zero pushes nothing).
    virtual void Push(const engine::Vector3& direction, float power) = 0;
};

// Gives the knock-back of whatever provides it (the hero's pusher, an agent's pusher component).
class IPushableProvider
{
public:
    virtual ~IPushableProvider() = default;
    virtual IPushable* Pushable() = 0;
};

} // namespace Quorvane::Characters
