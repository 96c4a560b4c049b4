#include "game/characters/Movement/GroundDetector.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

bool GroundDetector::DetectGround()
{
    _groundDetected = engine::Physics::Raycast(GetTransform().Position(), _worldRayDirection, _rayLenght,
                                               _groundLayer.value, engine::QueryTriggerInteraction::Ignore);
    return _groundDetected;
}

void GroundDetector::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_rayLenght", _rayLenght);
    visitor("_groundLayer", _groundLayer);
    visitor("_worldRayDirection", _worldRayDirection);
}

} // namespace Quorvane::Characters
