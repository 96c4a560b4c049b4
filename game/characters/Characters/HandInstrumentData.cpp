/*
 * Exposes the hand pose and hand choice to the field visitor and turns the stored angles into a
 * rotation.
 */
#include "game/characters/Characters/HandInstrumentData.h"

#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

engine::Quaternion HandInstrumentData::HandLocalRotationQuaternion() const
{
    // Converted on each call, so changed angles take effect at once; zero angles give no rotation.
    return engine::Quat::Euler(_handLocalRotation);
}

void HandInstrumentData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_handLocalPosition", _handLocalPosition);
    visitor("_handLocalRotation", _handLocalRotation);
    visitor("_handLocalScale", _handLocalScale);
    visitor("_hand", _hand);
}

} // namespace Quorvane::Characters
