#pragma once

#include "game/economy/PickUps/Contracts/PickUp.h"

namespace Quorvane::Environment::PickUps
{

// A heal potion: for every character but the hero, who never takes one.
class HealthPickUp final : public PickUp
{
public:
    bool ShouldBePickedUpBy(Characters::Character* character) const override;
    // Heals by the potion's amount (never above full health, nothing for the dead).
    void ApplyPickedUpAction(Characters::Character& character) override;

    // [Limit: >= 0]
    int HealAmount() const { return _healAmount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    int _healAmount = 50;
};

} // namespace Quorvane::Environment::PickUps
