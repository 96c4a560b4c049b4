#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/SerializableMap.h"
#include "game/level/Dialogs/Contracts/DialogSpeaker.h"

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Dialogs
{

// The speech bubbles' look per kind of speaker: the colour of a bubble's background and its typing sound.
class DialogVisualsData final : public engine::Asset
{
public:
    // One speaker's entry.
    struct DialogData
    {
        engine::Color Color = engine::Color::White();
        engine::Ref<Core::Sounds::SoundData> Sound;

        void Reflect(engine::FieldVisitor& visitor);
    };

    // Magenta for a speaker without an entry, so that a forgotten one shows at a glance.
    engine::Color GetColorForSpeaker(DialogSpeaker speaker) const;
    // The entry's sound even when it has none (that speaker is silent); the default only without an entry.
    Core::Sounds::SoundData* GetSoundForSpeaker(DialogSpeaker speaker) const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Core::Sounds::SoundData> _defaulSound;
    engine::SerializableMap<DialogSpeaker, DialogData> _dialogsData;
};

} // namespace Quorvane::Dialogs
