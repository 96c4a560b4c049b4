#include "game/combat/Combat/Feedback/RandomCombatPhrases.h"

#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"

namespace Quorvane::Combat
{

void RandomCombatPhrases::Construct(Characters::LevelCharacters& levelCharacters,
                                    UI::SpeechBubbles::ISpeechBubbleCreator*, CombatTeam* playerTeam,
                                    const std::vector<Characters::Character*>& charactersToExclude)
{
    _levelCharacters.Reset(&levelCharacters);
    _playerTeam.Reset(playerTeam);
    _charactersToExclude.clear();
    for (Characters::Character* character : charactersToExclude)
        if (character)
            _charactersToExclude.emplace_back(character);
}

bool RandomCombatPhrases::IsExcluded(const Characters::Character& character) const
{
    for (const auto& excluded : _charactersToExclude)
        if (excluded.Get() == &character)
            return true;
    return false;
}

} // namespace Quorvane::Combat
