/*
 * Switches a collider on at the start and off when the referenced boss raises Died. Start checks
 * both references before it subscribes, so a configuration error leaves no handler behind, and
 * OnDestroy takes the subscription back only if Start got that far.
 */
#include "game/characters/Movement/BossBlockPlayerCollider.h"

#include "engine/physics/Collider.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Characters
{

void BossBlockPlayerCollider::Start()
{
    Character* boss = _character.Get();
    if (!boss)
        Helpers::ThrowMisconfigured(*this, "BossBlockPlayerCollider", "has no _character");
    engine::Collider* collider = _collider.Get();
    if (!collider)
        Helpers::ThrowMisconfigured(*this, "BossBlockPlayerCollider", "has no _collider");
    boss->Health().Died().Subscribe(this, &BossBlockPlayerCollider::OnBossDied);
    _subscribed = true;
    collider->SetEnabled(true);
}

void BossBlockPlayerCollider::OnBossDied(Combat::Health::IDamageable&)
{
    // Looked up again, as the collider may be gone by the time the boss dies.
    if (engine::Collider* collider = _collider.Get())
        collider->SetEnabled(false);
}

void BossBlockPlayerCollider::OnDestroy()
{
    if (!_subscribed)
        return;
    _subscribed = false;
    // The boss may have been destroyed first; then there is nothing to unsubscribe from.
    if (Character* boss = _character.Get())
        boss->Health().Died().UnsubscribeAll(this);
}

void BossBlockPlayerCollider::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_character", _character);
    visitor("_collider", _collider);
}

} // namespace Quorvane::Characters
