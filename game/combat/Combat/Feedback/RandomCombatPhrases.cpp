/*
 * Runs a random timer and, each time it expires, lets one random fighter near an enemy say a line.
 * Construct supplies the registry, the bubble creator and the player's team; Initialize then
 * starts the timer or leaves the component disabled until a progress step completes. Update counts
 * the time and hands over to TryPhrase, which draws the next delay, gathers the candidates, picks
 * a speaker and then a line from the list of his side. The enabled flag doubles as the speaking
 * state.
 */
#include "game/combat/Combat/Feedback/RandomCombatPhrases.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Environment::Raid
{

// A second call replaces the exclusions instead of adding to them, and null entries are dropped.
// Reserving 16 lets the first tries fill the candidate list without growing it, up to that many
// fighters.
void RandomCombatPhrases::Construct(Characters::LevelCharacters& levelCharacters,
                                    UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                                    Combat::CombatTeam* playerTeam,
                                    const std::vector<Characters::Character*>& charactersToExclude)
{
    _levelCharacters.Reset(&levelCharacters);
    _speechBubbleCreator.Reset(speechBubbleCreator);
    _playerTeam.Reset(playerTeam);
    _charactersToExclude.clear();
    for (Characters::Character* character : charactersToExclude)
        if (character)
            _charactersToExclude.emplace_back(character);
    _candidates.reserve(16);
}

void RandomCombatPhrases::Initialize()
{
    _initialized = true;
    Level::Progression::ProgressTarget* startAfter = _optionalStartAfter.Get();
    // A step that is already opened counts as reached, so the timer starts at once and nothing is
    // subscribed.
    if (!startAfter || startAfter->IsOpened())
    {
        StartRandomPhrases();
        return;
    }
    SetEnabled(false);
    startAfter->Completed.Subscribe(this, &RandomCombatPhrases::OnStartStepCompleted);
}

void RandomCombatPhrases::OnStartStepCompleted(Level::Progression::ProgressTarget& target)
{
    // One completion is enough: if the subscription stayed, a further one would draw a new delay
    // in the middle of a wait.
    target.Completed.Unsubscribe(this, &RandomCombatPhrases::OnStartStepCompleted);
    StartRandomPhrases();
}

void RandomCombatPhrases::StartRandomPhrases()
{
    // Only the target is drawn anew; time already counted is kept. Called 8 s into a wait with a
    // new target of 12 s, the next try comes after about 4 s more.
    _targetTime = _delayBetweenDialogs.RandomValue();
    SetEnabled(true);
}

void RandomCombatPhrases::Update()
{
    if (!_initialized)
        return;
    _passedTime += engine::Time::DeltaTime();
    if (_passedTime > _targetTime)
        TryPhrase();
}

bool RandomCombatPhrases::IsCandidate(Characters::Character& character) const
{
    if (!character.Health().IsAlive() || IsExcluded(character))
        return false;
    // A character without a dialog player passes this test, since no open bubble can be found on
    // him.
    UI::SpeechBubbles::DialogPlayer* dialogPlayer = character.GetDialogPlayer();
    if (dialogPlayer && dialogPlayer->HasSpeechBubble())
        return false;
    // Someone without combat (a hero not yet armed, a bystander) has no enemy near.
    const Combat::CharacterCombat* combat = character.Combat();
    return combat && combat->HasEnemiesNearBy();
}

void RandomCombatPhrases::TryPhrase()
{
    // The timer restarts before any check, so a try that finds no speaker or no line still costs a
    // full delay (10 to 20 s by default) instead of repeating every frame.
    _passedTime = 0.0f;
    _targetTime = _delayBetweenDialogs.RandomValue();
    Characters::LevelCharacters* registry = _levelCharacters.Get();
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get();
    if (!registry || !bubbles)
        return;
    // These are raw pointers, valid only during this try. They stay in the list afterwards, so
    // nothing else may read it.
    _candidates.clear();
    for (const engine::Ref<Characters::Character>& entry : registry->AllCharacters())
        if (Characters::Character* character = entry.Get(); character && IsCandidate(*character))
            _candidates.push_back(character);
    if (_candidates.empty())
        return;
    // The index relies on Range leaving out its upper bound: three candidates give 0, 1 or 2.
    Characters::Character& speaker =
        *_candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_candidates.size())))];
    const auto& dialogs = speaker.Team() == _playerTeam.Get() ? _teammatesDialogs : _enemyDialogs;
    // A side without lines stays silent rather than picking from nothing.
    if (dialogs.empty())
        return;
    const int index = engine::Random::Range(0, static_cast<int>(dialogs.size()));
    // An empty slot in the list can be drawn too; this try then passes in silence.
    if (Dialogs::DialogData* dialog = dialogs[static_cast<std::size_t>(index)].Get())
        bubbles->CreateSpeechBubble(*dialog, speaker);
}

bool RandomCombatPhrases::IsExcluded(const Characters::Character& character) const
{
    for (const auto& excluded : _charactersToExclude)
        if (excluded.Get() == &character)
            return true;
    return false;
}

void RandomCombatPhrases::OnDestroy()
{
    // Covers destruction while the start step is still pending, when its event would otherwise
    // keep pointing at this component.
    if (Level::Progression::ProgressTarget* target = _optionalStartAfter.Get())
        target->Completed.UnsubscribeAll(this);
}

void RandomCombatPhrases::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_optionalStartAfter", _optionalStartAfter);
    visitor("_delayBetweenDialogs", _delayBetweenDialogs);
    visitor("_teammatesDialogs", _teammatesDialogs);
    visitor("_enemyDialogs", _enemyDialogs);
}

} // namespace Quorvane::Environment::Raid
