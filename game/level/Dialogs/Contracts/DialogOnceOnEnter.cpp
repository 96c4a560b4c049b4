#include "game/level/Dialogs/Contracts/DialogOnceOnEnter.h"

#include "engine/serialize/FieldType.h"
#include "game/level/Dialogs/Contracts/DialogData.h"

namespace Quorvane::Environment
{

void DialogOnceOnEnter::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_dialogToPlay", _dialogToPlay);
}

} // namespace Quorvane::Environment
