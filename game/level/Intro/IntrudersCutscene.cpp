/*
 * Runs two independent one-shot reactions to the hero entering triggers: one wakes a speaker,
 * shows his line and sets off the street's panic, the other changes music and ambience. Start
 * validates the references, fetches the services, turns the speaker's brain off and subscribes
 * last. Each handler unsubscribes itself before acting and raises its own flag, so neither depends
 * on the other having run. OnDestroy drops whatever subscriptions are left.
 */
#include "game/level/Intro/IntrudersCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Intro/CalmCityCutscene.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Intro
{

namespace
{
constexpr const char* ComponentName = "IntrudersCutscene";
} // namespace

void IntrudersCutscene::Start()
{
    if (!_calmCityCutscene)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _calmCityCutscene");
    Triggers::PlayerTrigger* startTrigger = _startTrigger.Get();
    // Both triggers are checked before the first subscription, because both are dereferenced
    // unconditionally further down.
    if (!startTrigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _startTrigger");
    Triggers::PlayerTrigger* rainTrigger = _rainTrigger.Get();
    if (!rainTrigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _rainTrigger");
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    _ambientSFX.Reset(Core::ProjectServices::GetService<Audio::IAmbientSFXPlayer>());

    // The speaker and his brain are optional, unlike the street and the triggers. Without them the
    // start trigger still causes the panic.
    if (Characters::Character* speaker = _dialogCharacter.Get())
        if (Characters::CharacterAI* brain = speaker->GetCharacterAI())
            brain->DisableLogic();
    startTrigger->FirstItemEntered().Subscribe(this, &IntrudersCutscene::OnStartTriggerEntered);
    rainTrigger->FirstItemEntered().Subscribe(this, &IntrudersCutscene::OnRainTriggerEntered);
}

void IntrudersCutscene::OnStartTriggerEntered(Characters::Player&)
{
    // Unsubscribing first makes this a single reaction: when the hero leaves and walks in again,
    // the line and the panic do not repeat.
    if (Triggers::PlayerTrigger* trigger = _startTrigger.Get())
        trigger->FirstItemEntered().Unsubscribe(this, &IntrudersCutscene::OnStartTriggerEntered);
    _started = true;
    if (Characters::Character* speaker = _dialogCharacter.Get())
    {
        if (Characters::CharacterAI* brain = speaker->GetCharacterAI())
            brain->EnableLogic();
        // The bubble hangs on the speaker, so it needs him as well as the line and the creator.
        // His brain is switched back on even when there is nothing to say.
        if (_startDialog && _speechBubbleCreator)
            _speechBubbleCreator->CreateSpeechBubble(*_startDialog, *speaker);
    }
    if (CalmCityCutscene* street = _calmCityCutscene.Get())
        street->StartPanic();
}

void IntrudersCutscene::OnRainTriggerEntered(Characters::Player&)
{
    if (Triggers::PlayerTrigger* trigger = _rainTrigger.Get())
        trigger->FirstItemEntered().Unsubscribe(this, &IntrudersCutscene::OnRainTriggerEntered);
    // Raised even without an ambience player, so the flag tells that the hero reached the trigger,
    // not that the sound changed.
    _rainStarted = true;
    if (Audio::IAmbientSFXPlayer* ambience = _ambientSFX.Get())
    {
        ambience->ChangeMusicTheme(Audio::MusicType::CityBattle);
        ambience->ChangeMainAmbianceTheme(Audio::AmbientSoundType::Rain);
    }
}

void IntrudersCutscene::OnDestroy()
{
    // A trigger the hero never reached still holds its subscription to this component, which must
    // not outlive it.
    if (Triggers::PlayerTrigger* trigger = _startTrigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
    if (Triggers::PlayerTrigger* trigger = _rainTrigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

void IntrudersCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_calmCityCutscene", _calmCityCutscene);
    visitor("_startDialog", _startDialog);
    visitor("_dialogCharacter", _dialogCharacter);
    visitor("_startTrigger", _startTrigger);
    visitor("_rainTrigger", _rainTrigger);
}

} // namespace Quorvane::Level::Intro
