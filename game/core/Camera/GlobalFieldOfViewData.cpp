/*
 * Hands the shared request references to a field visitor, each under its own name.
 */
#include "game/core/Camera/GlobalFieldOfViewData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::CameraStuff
{

void GlobalFieldOfViewData::Reflect(engine::FieldVisitor& visitor)
{
    // The base asset's fields are visited first, ahead of the five references.
    engine::Asset::Reflect(visitor);
    visitor("_defaultFOV", _defaultFOV);
    visitor("_sprintFOV", _sprintFOV);
    visitor("_characterSelectFOV", _characterSelectFOV);
    visitor("_buildingSelectFOV", _buildingSelectFOV);
    visitor("_cutSceneCloseFOV", _cutSceneCloseFOV);
}

} // namespace Quorvane::CameraStuff
