#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Environment
{

// A character says one dialog the first time the hero walks in. It stands so far as the raid levels use it: the
// dialog it will play, which a raid's random dialog replaces; speaking comes with the dialog props.
class DialogOnceOnEnter final : public engine::Component
{
public:
    Dialogs::DialogData* DialogToPlay() const { return _dialogToPlay.Get(); }
    void SetDialogToPlay(Dialogs::DialogData* dialog) { _dialogToPlay.Reset(dialog); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Dialogs::DialogData> _dialogToPlay;
};

} // namespace Quorvane::Environment
