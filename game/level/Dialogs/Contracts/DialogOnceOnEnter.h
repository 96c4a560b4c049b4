#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Character;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Environment
{

// A character says one dialog the first time the hero walks into the trigger (its own, or the one on this
// object), turning his head to the hero if asked; then the prop switches its object off until the scene loads
// again. Without a dialog or a speaker it still switches off; without any trigger it warns and stays silent.
class DialogOnceOnEnter final : public engine::Component
{
public:
    Dialogs::DialogData* DialogToPlay() const { return _dialogToPlay.Get(); }
    void SetDialogToPlay(Dialogs::DialogData* dialog) { _dialogToPlay.Reset(dialog); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemEntered(Characters::Player& hero);

    engine::Ref<Dialogs::DialogData> _dialogToPlay;
    engine::Ref<Characters::Character> _dialogOwner;
    bool _lookAtPlayer = false;
    // [Units: s] [Limit: >= 0]
    float _lookTime = 2.0f;
    engine::Ref<Triggers::PlayerTrigger> _trigger;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubblesCreator;
};

} // namespace Quorvane::Environment
