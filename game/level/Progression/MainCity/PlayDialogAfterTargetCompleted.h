#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Level::Cutscenes
{
class CharacterProviderBase;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Progression::MainCity
{

// A character speaks once a step completes during the visit (the provider makes him then, when it has not yet)
// and, with `_addToPlayerSquad`, joins the hero's squad, whose formation places are worked out again. A step done
// already is left alone; a step completing again later in the visit changes nothing more.
class PlayDialogAfterTargetCompleted final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its step, provider or dialog, or a scene without the speech bubbles (or, to join the
    // squad, without the player's squad), is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnTargetCompleted(ProgressTarget& target);

    engine::Ref<ProgressTarget> _targetToComplete;
    engine::Ref<Cutscenes::CharacterProviderBase> _characterProvider;
    engine::Ref<Dialogs::DialogData> _warriorDialog;
    bool _addToPlayerSquad = false;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
};

} // namespace Quorvane::Level::Progression::MainCity
