#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Collider;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Characters
{

class Character;

// A collider that blocks the hero's way while its boss lives: on at the start, off once the boss dies.
class BossBlockPlayerCollider final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Both fields are required: a missing one is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnBossDied(Combat::Health::IDamageable& health);

    engine::Ref<Character> _character;
    engine::Ref<engine::Collider> _collider;
    bool _subscribed = false;
};

} // namespace Quorvane::Characters
