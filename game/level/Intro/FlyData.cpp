/*
 * Hands each setting of one flight to the visitor under its field name; no base Reflect is called,
 * as FlyData is a plain struct.
 */
#include "game/level/Intro/FlyData.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Level::Intro
{

void FlyData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("StartTrigger", StartTrigger);
    visitor("FlyTime", FlyTime);
    visitor("StartPoint", StartPoint);
    visitor("EndPoint", EndPoint);
    visitor("SoundToPlay", SoundToPlay);
}

} // namespace Quorvane::Level::Intro
