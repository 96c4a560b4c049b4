#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Level::Intro
{

// A villager walking off the street: `_delayBeforeStartMoving` after the scene starts he heads for `_targetPoint`
// and disappears once within `_distanceToCountAsReached` of it on the ground plane.
class WalkingCharacterCutscene final : public engine::Component
{
public:
    bool IsWalking() const { return _walking; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its character or point is a configuration error.
    void Start() override;
    void Update() override;

private:
    void StartWalking();

    // [Units: s] [Limit: >= 0]
    float _delayBeforeStartMoving = 1.0f;
    engine::Ref<Characters::Character> _character;
    engine::Ref<engine::Transform> _targetPoint;
    // [Units: wu] [Limit: >= 0]
    float _distanceToCountAsReached = 1.0f;
    bool _walking = false;
};

} // namespace Quorvane::Level::Intro
