#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"

#include <vector>

namespace Quorvane::Characters
{

class HandInstrumentData;

// A hand anchor. Instruments fly into it along a curved path or snap into it; an instrument is stored in one hold
// point at a time. Its per-frame work runs only while an instrument flies to it.
class HoldPoint : public engine::Component
{
public:
    // Once: the mover flies to this node; per-frame work off.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // Nothing when the instrument is stored here already. Null hand data means the instrument's own.
    void EquipInstrument(HandInstrument& instrument, const HandInstrumentData* customHandData = nullptr);
    // The same without the flight: parented and placed at once.
    void EquipInstrumentImmediate(HandInstrument& instrument, const HandInstrumentData* customHandData = nullptr);
    // Stops its flight when it was stored here; nothing otherwise.
    void RemoveEquippedInstrument(HandInstrument& instrument);

    engine::Vector3 Position() const;
    const std::vector<engine::Ref<HandInstrument>>& StoredItems() const { return _storedItems; }
    bool IsStored(const HandInstrument& instrument) const;
    bool IsMoving(const HandInstrument& instrument) const { return _moveToHandAnimation.ItemIsMoving(instrument); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void AddInstrument(HandInstrument& instrument);
    void OnInstrumentSwitchingHoldPoint(HandInstrument& instrument, HoldPoint& newHoldPoint);
    void OnItemMovedToDestination(HandInstrument& instrument);
    void UpdatePerFrameWork();
    static const HandInstrumentData* DataFor(const HandInstrument& instrument, const HandInstrumentData* custom);

    WorldResources::ItemsMoverCurved<HandInstrument> _moveToHandAnimation;
    std::vector<engine::Ref<HandInstrument>> _storedItems;
    bool _initialized = false;
};

} // namespace Quorvane::Characters
