#pragma once

#include "engine/core/Ref.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/IPushable.h"

#include <memory>

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::Characters::Visual
{
class CharacterPlayerVisual;
}

namespace Quorvane::Characters
{

class DirectionMovementDamagePusher;
class PlayerMainData;
class SlowCharacterInCrowd;

// The hero, steered by the player. Beside the character's own parts he is slowed down among other characters
// (his crowd trigger) and knocked back by hits and push-away zones; his per-frame step runs both after the
// character's regeneration. The N key kills him (a development aid, in every build).
class Player : public Character, public IPushableProvider
{
public:
    Player();
    ~Player() override;

    // The hero's profile (name, power, shield) the raid screens show; null until set.
    PlayerMainData* Data() const { return _data.Get(); }
    // His knock-back.
    IPushable* Pushable() override;
    // His look as the hero's look; null when it is another kind or missing.
    Visual::CharacterPlayerVisual* PlayerVisual() const;
    Characters::SlowCharacterInCrowd& SlowCharacterInCrowd() const { return *_slowCharacterNearOthers; }
    DirectionMovementDamagePusher& DirectionPusher() const { return *_directionPusher; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Wires the crowd slow-down and the knock-back, then initialises them in that order.
    void OnInitialized() override;
    void Update() override;

private:
    engine::Ref<PlayerMainData> _data;
    engine::Ref<Triggers::CharacterTrigger> _closestCharactersTrigger;
    std::unique_ptr<DirectionMovementDamagePusher> _directionPusher;
    std::unique_ptr<Characters::SlowCharacterInCrowd> _slowCharacterNearOthers;
};

} // namespace Quorvane::Characters
