#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Character;
class MovementData;
} // namespace Quorvane::Characters

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Intro
{

// The calm street before the intruders: its villagers hold their places until StartPanic, which takes the ones to
// hide off the street at once and, `_delayBeforeStartRun` later, sends the runners off to `_targetToRun` at their
// run speed, each crying a random panic line when there are any. From the panic on, a runner within
// `_disatanceToCountAsReached` (on the ground plane) of the target disappears, also during the wait.
class CalmCityCutscene final : public engine::Component
{
public:
    // Once a scene load; later calls do nothing.
    void StartPanic();

    bool PanicStarted() const { return _panicStarted; }
    // The runners still on their way.
    const std::vector<engine::Ref<Characters::Character>>& CharactersToRun() const { return _charactersToRun; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its run target is a configuration error.
    void Start() override;
    void Update() override;

private:
    void RunAway();

    // [Units: s] [Limit: >= 0]
    float _delayBeforeStartRun = 2.0f;
    engine::Ref<engine::Transform> _targetToRun;
    // Measured on the ground plane. [Units: wu] [Limit: >= 0]
    float _disatanceToCountAsReached = 1.0f;
    std::vector<engine::Ref<Characters::Character>> _charactersToRun;
    std::vector<engine::Ref<Characters::Character>> _charactersToHide;
    // None keeps each runner's own.
    engine::Ref<Characters::MovementData> _runMovementData;
    std::vector<engine::Ref<Dialogs::DialogData>> _panicDialogs;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    bool _panicStarted = false;
};

} // namespace Quorvane::Level::Intro
