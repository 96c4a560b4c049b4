/*
 * Exposes one request's angle, change time and easing curve to a field visitor, after the base
 * asset's fields.
 */
#include "game/core/Camera/LocalFOVData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::CameraStuff
{

void LocalFOVData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_fov", _fov);
    visitor("_changeTime", _changeTime);
    visitor("_changeCurve", _changeCurve);
}

} // namespace Quorvane::CameraStuff
