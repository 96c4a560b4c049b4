/*
 * Keeps the list of instruments stored at this node and brings them into place. Both equip calls
 * go through AddInstrument, which announces the switch to the previous holder and listens for the
 * next one; then the mover starts a flight, or the instrument is parented and placed at once.
 * Update advances the flights, and the enabled state is recomputed after a change so that Update
 * runs only when needed. Flights progress only after Initialize.
 */
#include "game/characters/Characters/HoldPoint.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/HandInstrumentData.h"

#include <algorithm>

namespace Quorvane::Characters
{

void HoldPoint::Initialize()
{
    // A second run would subscribe the arrival handler again.
    if (_initialized)
        return;
    _initialized = true;
    _moveToHandAnimation.Initialize(&GetTransform());
    _moveToHandAnimation.ItemMovedToDestination().Subscribe(this, &HoldPoint::OnItemMovedToDestination);
    SetEnabled(false);
}

const HandInstrumentData* HoldPoint::DataFor(const HandInstrument& instrument, const HandInstrumentData* custom)
{
    // May yield null when neither source has data; the callers then use a zero offset and no
    // rotation.
    return custom ? custom : instrument.HandItemData();
}

void HoldPoint::EquipInstrument(HandInstrument& instrument, const HandInstrumentData* customHandData)
{
    if (IsStored(instrument))
        return;
    const HandInstrumentData* data = DataFor(instrument, customHandData);
    // Comes before the flight, so that the previous hold point has dropped the instrument by the
    // time the new one starts.
    AddInstrument(instrument);
    const engine::Vector3 position = data ? data->HandLocalPosition() : engine::Vector3{0.0f};
    const engine::Quaternion rotation = data ? data->HandLocalRotationQuaternion() : engine::Quat::Identity;
    _moveToHandAnimation.MoveItemTo(instrument, position, rotation);
    UpdatePerFrameWork();
}

void HoldPoint::EquipInstrumentImmediate(HandInstrument& instrument, const HandInstrumentData* customHandData)
{
    if (IsStored(instrument))
        return;
    const HandInstrumentData* data = DataFor(instrument, customHandData);
    AddInstrument(instrument);
    engine::Transform& transform = instrument.GetTransform();
    // Parent first: the position and rotation below are relative to this node.
    transform.SetParent(&GetTransform(), false);
    transform.SetLocalPosition(data ? data->HandLocalPosition() : engine::Vector3{0.0f});
    transform.SetLocalRotation(data ? data->HandLocalRotationQuaternion() : engine::Quat::Identity);
    UpdatePerFrameWork();
}

void HoldPoint::AddInstrument(HandInstrument& instrument)
{
    // Whoever held it lets go first, so that it is stored in exactly one place.
    instrument.InvokeSwitchingToNewHoldPoint(*this);
    instrument.SwitchingHoldPoint.Add<&HoldPoint::OnInstrumentSwitchingHoldPoint>(*this);
    _storedItems.emplace_back(instrument);
}

void HoldPoint::OnInstrumentSwitchingHoldPoint(HandInstrument& instrument, HoldPoint& newHoldPoint)
{
    // A switch to this very point must not remove the instrument.
    if (&newHoldPoint != this)
        RemoveEquippedInstrument(instrument);
}

void HoldPoint::RemoveEquippedInstrument(HandInstrument& instrument)
{
    auto it =
        std::find_if(_storedItems.begin(), _storedItems.end(),
                     [&instrument](const engine::Ref<HandInstrument>& item) { return item.Get() == &instrument; });
    if (it != _storedItems.end())
    {
        _storedItems.erase(it);
        _moveToHandAnimation.StopItemMoving(instrument);
    }
    // Done even when the instrument was not in the list, so no handler of this point stays behind
    // on it.
    instrument.SwitchingHoldPoint.Remove<&HoldPoint::OnInstrumentSwitchingHoldPoint>(*this);
    UpdatePerFrameWork();
}

bool HoldPoint::IsStored(const HandInstrument& instrument) const
{
    for (const auto& item : _storedItems)
        if (item.Get() == &instrument)
            return true;
    return false;
}

engine::Vector3 HoldPoint::Position() const
{
    return GetTransform().Position();
}

void HoldPoint::Update()
{
    if (!_initialized)
        return;
    _moveToHandAnimation.UpdateItemMove(engine::Time::DeltaTime());
}

void HoldPoint::OnItemMovedToDestination(HandInstrument&)
{
    UpdatePerFrameWork();
}

// On exactly while an instrument flies here: removing one instrument never pauses another one's flight.
void HoldPoint::UpdatePerFrameWork()
{
    // With two instruments in flight and one removed, the count is 1 and the component stays
    // enabled; when the last arrives it is 0 and Update stops.
    if (_initialized)
        SetEnabled(_moveToHandAnimation.MovingItemsCount() > 0);
}

void HoldPoint::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_moveToHandAnimation", _moveToHandAnimation);
}

} // namespace Quorvane::Characters
