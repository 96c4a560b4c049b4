/*
 * Hands a dialog's speaker, wait time and lines to the field visitor, after the base asset's own
 * fields.
 */
#include "game/level/Dialogs/Contracts/DialogData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Dialogs
{

void DialogData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_speaker", _speaker);
    visitor("_waitTimeBeforeHide", _waitTimeBeforeHide);
    visitor("_messages", _messages);
}

} // namespace Quorvane::Dialogs
