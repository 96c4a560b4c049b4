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
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Environment
{
class CarryableCart;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Level::Intro
{

// A villager pushing his cart down the street to `_targetCartPoint`. He stops at once while the hero stands in
// `_stopCartTrigger` and walks on when the hero leaves it, for as long as the scene lasts; once strictly within
// `_distanceToDisableCharacter` of the point (on the ground plane) he and his cart disappear.
class CartCharacterCutscene final : public engine::Component
{
public:
    bool Arrived() const { return _arrived; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its point, villager, cart or stop trigger is a configuration error.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHeroEnteredStopTrigger(Characters::Player& hero);
    void OnHeroLeftStopTrigger(Characters::Player& hero);
    void MoveToTarget();

    engine::Ref<engine::Transform> _targetCartPoint;
    engine::Ref<Characters::Character> _cartCharacter;
    engine::Ref<Environment::CarryableCart> _cart;
    engine::Ref<Triggers::PlayerTrigger> _stopCartTrigger;
    // [Units: wu] [Limit: >= 0]
    float _distanceToDisableCharacter = 1.0f;
    bool _arrived = false;
};

} // namespace Quorvane::Level::Intro
