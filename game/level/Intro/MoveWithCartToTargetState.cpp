/*
 * Drives one cutscene step in which the hero walks with a cart to a target point. Setup has to
 * provide the hero and the cart before StateEntered, which places both and gives the walk order.
 * StateUpdated then compares the hero's position with the target and reports completion to the
 * base class.
 */
#include "game/level/Intro/MoveWithCartToTargetState.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/level/Environment/CarryableCart.h"

#include <cmath>

namespace Quorvane::Level::Intro
{

void MoveWithCartToTargetState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_startPoint", _startPoint);
    visitor("_targetPoint", _targetPoint);
    visitor("_distanceToCountAsFinished", _distanceToCountAsFinished);
}

void MoveWithCartToTargetState::Setup(Characters::Player& player, Environment::CarryableCart& cart)
{
    _player.Reset(&player);
    _cart.Reset(&cart);
}

void MoveWithCartToTargetState::StateEntered()
{
    Characters::Player* hero = _player.Get();
    Characters::CharacterMovementBase* movement = hero ? hero->Movement() : nullptr;
    // The hero is moved before the cart is handed to him, and the walk is ordered last, so it
    // starts with both in place.
    if (movement && _startPoint)
        movement->TeleportTo(_startPoint->Position(), _startPoint->Forward());
    if (Environment::CarryableCart* cart = _cart.Get(); cart && hero)
    {
        cart->SetOwner(*hero);
        cart->TeleportToTargetPosition();
    }
    if (movement && _targetPoint)
        movement->MoveTo(_targetPoint->Position(), _targetPoint->Forward());
}

void MoveWithCartToTargetState::StateUpdated(float)
{
    const Characters::Player* hero = _player.Get();
    if (!hero || !_targetPoint)
        return;
    const engine::Vector3 at = hero->Position();
    const engine::Vector3 target = _targetPoint->Position();
    // Only x and z count. With the default 0.2, a hero at (3.1, 5, 4) and a target at (3, 0, 4)
    // are 0.1 apart, so the state completes despite the height difference.
    if (std::hypot(at.x - target.x, at.z - target.z) <= _distanceToCountAsFinished)
        InvokeStateCompleted();
}

} // namespace Quorvane::Level::Intro
