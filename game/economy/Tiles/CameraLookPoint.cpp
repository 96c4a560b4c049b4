/*
 * Passes a look point's three fields to a visitor under their own names; a null field of view
 * still gets visited.
 */
#include "game/economy/Tiles/CameraLookPoint.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Camera/LocalFOVData.h"

namespace Quorvane::Tiles
{

void CameraLookPoint::Reflect(engine::FieldVisitor& visitor)
{
    visitor("Point", Point);
    visitor("AdditionalShowTime", AdditionalShowTime);
    visitor("CustomFov", CustomFov);
}

} // namespace Quorvane::Tiles
