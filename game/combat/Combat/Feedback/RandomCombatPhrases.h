#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Helpers/RangeFloat.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class LevelCharacters;
} // namespace Quorvane::Characters

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Combat
{
class CombatTeam;
}

namespace Quorvane::Environment::Raid
{

// Fighters now and then shout a phrase in a fight: every so often one fighter near an enemy, with no bubble open,
// says a line of his side's list.
class RandomCombatPhrases final : public engine::Component
{
public:
    void Construct(Characters::LevelCharacters& levelCharacters,
                   UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator, Combat::CombatTeam* playerTeam,
                   const std::vector<Characters::Character*>& charactersToExclude);
    // Phrases start now, or once _optionalStartAfter completes when it is not opened yet.
    void Initialize();
    void StartRandomPhrases();

    bool IsExcluded(const Characters::Character& character) const;
    bool IsInitialized() const { return _initialized; }
    bool IsSpeaking() const { return Enabled(); }
    float TargetTime() const { return _targetTime; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartStepCompleted(Level::Progression::ProgressTarget& target);
    void TryPhrase();
    bool IsCandidate(Characters::Character& character) const;

    engine::Ref<Level::Progression::ProgressTarget> _optionalStartAfter;
    // [Units: s]
    Helpers::RangeFloat _delayBetweenDialogs{10.0f, 20.0f};
    std::vector<engine::Ref<Dialogs::DialogData>> _teammatesDialogs;
    std::vector<engine::Ref<Dialogs::DialogData>> _enemyDialogs;

    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Combat::CombatTeam> _playerTeam;
    std::vector<engine::Ref<Characters::Character>> _charactersToExclude;
    float _passedTime = 0.0f;
    float _targetTime = 0.0f;
    // Reused by every try, so that phrases allocate nothing.
    std::vector<Characters::Character*> _candidates;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
