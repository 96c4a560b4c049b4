#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class LevelCharacters;
} // namespace Quorvane::Characters

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Combat
{

class CombatTeam;

// Fighters now and then shout a phrase in a fight. It stands so far as the raid step uses it: it keeps what it is
// handed, the characters it leaves out among them; the phrases come with the combat feedback.
class RandomCombatPhrases final : public engine::Component
{
public:
    void Construct(Characters::LevelCharacters& levelCharacters,
                   UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator, CombatTeam* playerTeam,
                   const std::vector<Characters::Character*>& charactersToExclude);
    void Initialize() { _initialized = true; }

    bool IsExcluded(const Characters::Character& character) const;
    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<CombatTeam> _playerTeam;
    std::vector<engine::Ref<Characters::Character>> _charactersToExclude;
    bool _initialized = false;
};

} // namespace Quorvane::Combat
