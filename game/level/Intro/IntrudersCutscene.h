#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
}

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

namespace Quorvane::Level::Intro
{

class CalmCityCutscene;

// The intruders breaking into the calm street. Its speaker stands still (his brain off) until the hero walks into
// `_startTrigger`: then he comes alive, says `_startDialog` and the street panics. The hero walking into
// `_rainTrigger` turns the music to the city's battle and the ambience to rain. Each trigger acts once a scene load.
class IntrudersCutscene final : public engine::Component
{
public:
    bool Started() const { return _started; }
    bool RainStarted() const { return _rainStarted; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its street or either trigger is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartTriggerEntered(Characters::Player& hero);
    void OnRainTriggerEntered(Characters::Player& hero);

    engine::Ref<CalmCityCutscene> _calmCityCutscene;
    engine::Ref<Dialogs::DialogData> _startDialog;
    engine::Ref<Characters::Character> _dialogCharacter;
    engine::Ref<Triggers::PlayerTrigger> _startTrigger;
    engine::Ref<Triggers::PlayerTrigger> _rainTrigger;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFX;
    bool _started = false;
    bool _rainStarted = false;
};

} // namespace Quorvane::Level::Intro
