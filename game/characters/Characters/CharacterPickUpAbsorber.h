#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Triggers/PickUpTrigger.h"
#include "game/economy/PickUps/Contracts/PickUp.h"
#include "game/economy/PickUps/Contracts/PickUpType.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverPushPull.h"

#include <map>

namespace Quorvane::Characters
{

class Character;

// Pulls the pick-ups meant for its character that enter its trigger to the character and applies them on
// arrival. Items are examined only when they enter: one turned away stays where it is until it enters again.
// Its per-frame work runs while pick-ups fly to the character.
class CharacterPickUpAbsorber final : public engine::Component
{
public:
    using PickUp = Environment::PickUps::PickUp;
    using PickUpType = Environment::PickUps::PickUpType;

    void Construct(Character& character) { _character.Reset(&character); }
    // Once: the trigger and the mover set up, their events followed, per-frame work off.
    void Initialize();

    bool IsInitialized() const { return _initialized; }
    // How many pick-ups of the type are flying to the character now.
    int MovingPickUpsOfType(PickUpType type) const;
    bool IsMoving(const PickUp& pickUp) const { return _itemMover.ItemIsMoving(pickUp); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void OnPickUpEntered(PickUp& pickUp);
    void OnFirstPickUpEntered(PickUp& pickUp);
    void OnLastPickUpExited(PickUp& pickUp);
    void OnItemArrived(PickUp& pickUp);

    WorldResources::ItemsMoverPushPull<PickUp> _itemMover;
    engine::Ref<Triggers::PickUpTrigger> _trigger;
    std::map<PickUpType, int> _movingPickUpsOfType;
    engine::Ref<Character> _character;
    bool _initialized = false;
};

} // namespace Quorvane::Characters
