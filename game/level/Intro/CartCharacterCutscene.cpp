#include "game/level/Intro/CartCharacterCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/VectorExtensions.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Environment/CarryableCart.h"

namespace Quorvane::Level::Intro
{

namespace
{
constexpr const char* ComponentName = "CartCharacterCutscene";
} // namespace

void CartCharacterCutscene::Start()
{
    if (!_targetCartPoint)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _targetCartPoint");
    Characters::Character* villager = _cartCharacter.Get();
    if (!villager)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _cartCharacter");
    Environment::CarryableCart* cart = _cart.Get();
    if (!cart)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _cart");
    Triggers::PlayerTrigger* trigger = _stopCartTrigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _stopCartTrigger");

    cart->Initialize();
    cart->SetOwner(*villager);
    cart->TeleportToTargetPosition();
    MoveToTarget();
    // For the scene's life: he stops every time the hero is in his way.
    trigger->FirstItemEntered().Subscribe(this, &CartCharacterCutscene::OnHeroEnteredStopTrigger);
    trigger->LastItemExited().Subscribe(this, &CartCharacterCutscene::OnHeroLeftStopTrigger);
}

void CartCharacterCutscene::MoveToTarget()
{
    Characters::Character* villager = _cartCharacter.Get();
    const engine::Transform* point = _targetCartPoint.Get();
    if (!villager || !point || _arrived)
        return;
    if (Characters::CharacterMovementBase* movement = villager->Movement())
        movement->MoveTo(point->Position(), point->Forward());
}

void CartCharacterCutscene::OnHeroEnteredStopTrigger(Characters::Player&)
{
    Characters::Character* villager = _cartCharacter.Get();
    if (!villager || _arrived)
        return;
    if (Characters::CharacterMovementBase* movement = villager->Movement())
        movement->ForceStopMovement();
}

void CartCharacterCutscene::OnHeroLeftStopTrigger(Characters::Player&)
{
    MoveToTarget();
}

void CartCharacterCutscene::Update()
{
    Characters::Character* villager = _cartCharacter.Get();
    const engine::Transform* point = _targetCartPoint.Get();
    if (villager && point &&
        !(Helpers::VectorExtensions::DistanceXZ(villager->Position(), point->Position()) < _distanceToDisableCharacter))
        return;
    _arrived = true;
    SetEnabled(false);
    if (villager)
        villager->GetGameObject().SetActive(false);
    if (Environment::CarryableCart* cart = _cart.Get())
        cart->GetGameObject().SetActive(false);
}

void CartCharacterCutscene::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _stopCartTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

void CartCharacterCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_targetCartPoint", _targetCartPoint);
    visitor("_cartCharacter", _cartCharacter);
    visitor("_cart", _cart);
    visitor("_stopCartTrigger", _stopCartTrigger);
    visitor("_distanceToDisableCharacter", _distanceToDisableCharacter);
}

} // namespace Quorvane::Level::Intro
