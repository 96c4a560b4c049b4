#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Quorvane::Raid::ProceduralGeneration
{

// Where two chunks meet: a chunk's start point lands on the end point of the chunk before it.
class ConnectionPoint final : public engine::Component
{
public:
    engine::Transform& Transform() const { return GetTransform(); }
    engine::Vector3 Position() const { return GetTransform().Position(); }
    engine::Quaternion Rotation() const { return GetTransform().Rotation(); }
};

} // namespace Quorvane::Raid::ProceduralGeneration
