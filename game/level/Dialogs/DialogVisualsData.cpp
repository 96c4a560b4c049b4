/*
 * Looks up a speaker's bubble colour and sound in one map, each with its own fallback when the
 * speaker has no entry.
 */
#include "game/level/Dialogs/DialogVisualsData.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Sounds/SoundData.h"

namespace Quorvane::Dialogs
{

void DialogVisualsData::DialogData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("Color", Color);
    visitor("Sound", Sound);
}

engine::Color DialogVisualsData::GetColorForSpeaker(DialogSpeaker speaker) const
{
    if (const DialogData* entry = _dialogsData.Find(speaker))
        return entry->Color;
    return engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
}

Core::Sounds::SoundData* DialogVisualsData::GetSoundForSpeaker(DialogSpeaker speaker) const
{
    if (const DialogData* entry = _dialogsData.Find(speaker))
        return entry->Sound.Get();
    // The default may itself be unset, and the caller then gets null, just as for an entry without
    // a sound.
    return _defaulSound.Get();
}

void DialogVisualsData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_defaulSound", _defaulSound);
    visitor("_dialogsData", _dialogsData);
}

} // namespace Quorvane::Dialogs
