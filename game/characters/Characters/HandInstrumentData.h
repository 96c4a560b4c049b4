#pragma once

#include "engine/math/Vector.h"
#include "engine/serialize/Asset.h"
#include "game/characters/Characters/Contracts/HandType.h"

namespace Quorvane::Characters
{

// How an instrument sits in a hand: its local pose under the hold point and which hand takes it.
class HandInstrumentData final : public engine::Asset
{
public:
    // [Units: wu]
    const engine::Vector3& HandLocalPosition() const { return _handLocalPosition; }
    // Euler angles. [Units: degrees]
    const engine::Vector3& HandLocalRotation() const { return _handLocalRotation; }
    engine::Quaternion HandLocalRotationQuaternion() const;
    // Kept for designers; the hold point does not apply it.
    const engine::Vector3& HandLocalScale() const { return _handLocalScale; }
    HandType Hand() const { return _hand; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Vector3 _handLocalPosition{0.0f};
    engine::Vector3 _handLocalRotation{0.0f};
    engine::Vector3 _handLocalScale{1.0f};
    HandType _hand = HandType::Right;
};

} // namespace Quorvane::Characters
