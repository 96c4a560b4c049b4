#pragma once

#include "engine/core/Component.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"

namespace Quorvane::Characters
{

// A place in the world given by a node of the scene: its own world position.
class DefaultTransformPositionProvider final : public engine::Component, public IPositionProvider
{
public:
    engine::Vector3 Position() const override;
};

} // namespace Quorvane::Characters
