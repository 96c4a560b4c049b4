/*
 * Turns the trigger's enter and exit events into ripples taken from a pool. _acitveRipples lists
 * ripples by the wader they follow, and an exit finds its entry by comparing transforms. A ripple
 * leaves the list when its wader does, while it is still fading; its return to the pool happens
 * later and without this list.
 */
#include "game/level/Environment/Water/WaterRipplesZone.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/CharacterTrigger.h"

namespace Quorvane::Environment::Water
{

namespace
{
// A few waders at once join without allocating.
constexpr std::size_t ExpectedWaders = 4;
} // namespace

void WaterRipplesZone::Start()
{
    Initialize();
}

void WaterRipplesZone::Initialize()
{
    // The pool doubles as the mark of a finished set-up: it is made only after both checks, so a
    // call that threw leaves it empty.
    if (_ripplesPool)
        return;
    if (!_ripplePrefab)
        Helpers::ThrowMisconfigured(*this, "WaterRipplesZone", "has no _ripplePrefab (the ripple to copy)");
    Triggers::CharacterTrigger* trigger = _trigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "WaterRipplesZone", "has no _trigger (the water's character trigger)");
    _yPosition = GetTransform().Position().y;
    _acitveRipples.reserve(ExpectedWaders);
    _ripplesPool = Quorvane::Pool::ComponentStackPool<WaterRipple>::CreateInitializableFast(_ripplePrefab.Get(), 0,
                                                                                            &GetTransform(), true, {});
    trigger->Initialize();
    trigger->ItemEntered().Subscribe(this, &WaterRipplesZone::OnItemEntered);
    trigger->ItemExited().Subscribe(this, &WaterRipplesZone::OnItemExited);
}

void WaterRipplesZone::OnItemEntered(Characters::Character& character)
{
    // Has to come before GetItem: a ripple that faded by itself may be back in the pool, and
    // handing it out with its old entry still listed would list it twice.
    DropFadingRipples();
    WaterRipple& ripple = _ripplesPool->GetItem();
    _acitveRipples.emplace_back(ripple);
    ripple.SetTransformTarget(character.GetTransform(), _yPosition);
}

void WaterRipplesZone::OnItemExited(Characters::Character& character)
{
    const engine::Transform* target = &character.GetTransform();
    // Runs backwards because erase shifts the later entries down: erasing index 1 of 3 moves entry
    // 2 to index 1, already checked, and the loop goes on with 0.
    for (int i = static_cast<int>(_acitveRipples.size()) - 1; i >= 0; --i)
    {
        WaterRipple* ripple = _acitveRipples[static_cast<std::size_t>(i)].Get();
        // Only a live ripple of another wader is kept; an entry whose ripple no longer exists
        // falls through and is erased too.
        if (ripple && ripple->Target() != target)
            continue;
        if (ripple)
            ripple->RemoveTransformTarget();
        _acitveRipples.erase(_acitveRipples.begin() + i);
    }
}

void WaterRipplesZone::DropFadingRipples()
{
    for (int i = static_cast<int>(_acitveRipples.size()) - 1; i >= 0; --i)
    {
        const WaterRipple* ripple = _acitveRipples[static_cast<std::size_t>(i)].Get();
        if (!ripple || !ripple->IsChacingTaraget())
            _acitveRipples.erase(_acitveRipples.begin() + i);
    }
}

void WaterRipplesZone::OnDestroy()
{
    if (Triggers::CharacterTrigger* trigger = _trigger.Get())
    {
        trigger->ItemEntered().Unsubscribe(this, &WaterRipplesZone::OnItemEntered);
        trigger->ItemExited().Unsubscribe(this, &WaterRipplesZone::OnItemExited);
    }
}

void WaterRipplesZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_ripplePrefab", _ripplePrefab);
    visitor("_trigger", _trigger);
}

} // namespace Quorvane::Environment::Water
