#include "game/level/Dialogs/Contracts/DialogData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Dialogs
{

void DialogData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_waitTimeBeforeHide", _waitTimeBeforeHide);
}

} // namespace Quorvane::Dialogs
