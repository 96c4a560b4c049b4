#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>
#include <vector>

namespace Quorvane::Characters
{
class Character;
class LevelCharacters;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::UI
{
class IWorldPopUpCreator;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat
{

class CombatTeam;

// The scene's floating damage numbers: every damage a character takes shows as a number over it, red for the
// hero's team and white for the others. Characters are registered as they are created and never dropped.
class CharactersCombatPopUps final : public engine::Component
{
public:
    // Keeps the creator and the registry and takes the hero's team. Without a creator the numbers stay off.
    void Construct(engine::Ref<UI::IWorldPopUpCreator> popUpCreator, Characters::LevelCharacters& levelCharacters,
                   const Characters::Player& player);
    // Follows the characters the registry creates from now on and registers those it holds; once.
    void Initialize();
    // Shows the character's damage from now on; a character registered twice shows each number once.
    void RegisterCharacter(Characters::Character& character);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnCharacterDamaged(Health::IDamageable& sender, int damage);

    // Life of one number. [Units: s]
    float _showTime = 1.0f;
    // Added to the damaged character's position. [Units: wu]
    engine::Vector3 _offset{0.0f, 1.0f, 0.0f};
    // Radius of the random horizontal scatter around it. [Units: wu] [Limit: >= 0]
    float _maxOffsetFromOrigin = 1.0f;
    engine::Color _defaultDamageMessageColor = engine::Color::White();
    engine::Color _teammateDamagedColor{1.0f, 0.0f, 0.0f, 1.0f};

    engine::Ref<UI::IWorldPopUpCreator> _popUpCreator;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<CombatTeam> _playerTeam;
    std::vector<engine::Ref<Characters::Character>> _registeredCharacters;
    std::array<char, 16> _messageBuffer{};
    bool _initialized = false;
};

} // namespace Quorvane::Combat
