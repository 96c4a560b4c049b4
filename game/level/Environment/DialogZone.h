#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Helpers
{
class SimpleTimer;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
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

// While the hero stands in the zone he says its dialog, on entry and then every `_delayBetweenShowDialogAgain`
// seconds; a hero entering before that time has passed since the last one waits for it. The zone works only once
// `_activateAfter` is opened (if set) and is switched off for good when `_deactivateAfter` is. Its trigger must be
// on an object of its own: the zone switches that object off while it is off.
class DialogZone final : public engine::Component
{
public:
    DialogZone();
    ~DialogZone() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Activate();
    void Deactivate();
    void OnActivateStepCompleted(Level::Progression::ProgressTarget& step);
    void OnDeactivateStepCompleted(Level::Progression::ProgressTarget& step);
    void OnItemEntered(Characters::Player& hero);
    void OnTimerEnded();
    void Play(Characters::Player& hero);

    engine::Ref<Dialogs::DialogData> _dialogToPlay;
    bool _startActivated = true;
    // [Units: s] [Limit: >= 0]
    float _delayBetweenShowDialogAgain = 10.0f;
    engine::Ref<Level::Progression::ProgressTarget> _activateAfter;
    engine::Ref<Level::Progression::ProgressTarget> _deactivateAfter;
    engine::Ref<Triggers::PlayerTrigger> _trigger;
    std::unique_ptr<Helpers::SimpleTimer> _delayTimer;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
};

} // namespace Quorvane::Environment
