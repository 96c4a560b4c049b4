/*
 * Builds the hero on top of Character by owning two helpers, a crowd slow-down and a knock-back.
 * Both exist from construction, are wired to the movement and trigger in OnInitialized, and are
 * stepped by Update once the character is initialised.
 */
#include "game/characters/Player/Contracts/Player.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Movement/DirectionMovementDamagePusher.h"
#include "game/characters/Movement/SlowCharacterInCrowd.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/characters/Visuals/CharacterPlayerVisual.h"
#include "game/core/Triggers/CharacterTrigger.h"

namespace Quorvane::Characters
{

// The helpers are made here rather than in OnInitialized because Reflect and the accessors
// dereference them without a null check.
Player::Player()
    : _directionPusher(std::make_unique<DirectionMovementDamagePusher>()),
      _slowCharacterNearOthers(std::make_unique<Characters::SlowCharacterInCrowd>())
{
}

// Defined here because unique_ptr needs the complete helper types to delete them, and the header
// only forward-declares them.
Player::~Player() = default;

IPushable* Player::Pushable()
{
    return _directionPusher.get();
}

Visual::CharacterPlayerVisual* Player::PlayerVisual() const
{
    return dynamic_cast<Visual::CharacterPlayerVisual*>(Visual());
}

void Player::Reflect(engine::FieldVisitor& visitor)
{
    Character::Reflect(visitor);
    visitor("_data", _data);
    visitor("_closestCharactersTrigger", _closestCharactersTrigger);
    visitor("_directionPusher", *_directionPusher);
    visitor("_slowCharacterNearOthers", *_slowCharacterNearOthers);
}

void Player::OnInitialized()
{
    _slowCharacterNearOthers->Construct(*this, _closestCharactersTrigger.Get());
    // The cast yields null when the movement is of another kind.
    _directionPusher->Construct(*this, dynamic_cast<CharacterDirectionMovement*>(Movement()));
    // Needs the trigger stored by Construct above; without it Initialize would return without
    // subscribing.
    _slowCharacterNearOthers->Initialize();
    _directionPusher->Initialize();
}

void Player::Update()
{
    Character::Update();
    // Until OnInitialized has wired the helpers, only the base update runs.
    if (!IsInitialized())
        return;
    const float deltaTime = engine::Time::DeltaTime();
    _slowCharacterNearOthers->Update(deltaTime);
    _directionPusher->Update(deltaTime);
    // A development aid: N kills the hero.
    if (const engine::InputSystem* input = GetEngine().FindModule<engine::InputSystem>();
        input && input->GetKeyDown(engine::KeyCode::N))
        Health().Kill();
}

} // namespace Quorvane::Characters
