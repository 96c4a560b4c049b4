/*
 * Turns damage events into floating numbers in the world. Construct supplies the services, then
 * Initialize subscribes to the registry and passes the characters already there to
 * RegisterCharacter, which also serves as the handler for new ones. From then on each damage event
 * runs OnCharacterDamaged, which picks a colour by team, scatters the position and formats the
 * number. OnDestroy undoes both kinds of subscription.
 */
#include "game/combat/Combat/Feedback/CharactersCombatPopUps.h"

#include "engine/core/Random.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/ui/WorldWidgets/Contracts/IWorldPopUpCreator.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Quorvane::Combat
{

void CharactersCombatPopUps::Construct(engine::Ref<UI::IWorldPopUpCreator> popUpCreator,
                                       Characters::LevelCharacters& levelCharacters, const Characters::Player& player)
{
    _popUpCreator = std::move(popUpCreator);
    _levelCharacters.Reset(&levelCharacters);
    // The team is read once here; a later change of the player's team is not followed.
    _playerTeam.Reset(player.Team());
}

void CharactersCombatPopUps::Initialize()
{
    if (_initialized)
        return;
    // Set before the check below, so a call without a creator or registry uses up the single run.
    // Construct therefore has to come first.
    _initialized = true;
    Characters::LevelCharacters* levelCharacters = _levelCharacters.Get();
    // Nothing to show the numbers with: the scene goes on without them.
    if (!levelCharacters || !_popUpCreator)
        return;
    // A character that is both announced and listed below is still subscribed once, because
    // RegisterCharacter turns duplicates away.
    levelCharacters->CreatedNewCharacter().Subscribe(this, &CharactersCombatPopUps::RegisterCharacter);
    for (const auto& listed : levelCharacters->AllCharacters())
        if (Characters::Character* character = listed.Get())
            RegisterCharacter(*character);
}

void CharactersCombatPopUps::RegisterCharacter(Characters::Character& character)
{
    if (std::any_of(_registeredCharacters.begin(), _registeredCharacters.end(),
                    [&](const auto& registered) { return registered.Get() == &character; }))
        return;
    _registeredCharacters.emplace_back(character);
    character.Health().Damaged().Subscribe(this, &CharactersCombatPopUps::OnCharacterDamaged);
}

void CharactersCombatPopUps::OnCharacterDamaged(Health::IDamageable& sender, int damage)
{
    UI::IWorldPopUpCreator* popUpCreator = _popUpCreator.Get();
    ICombatTarget* target = sender.OwnerCombatTarget();
    if (!popUpCreator || !target)
        return;
    const CombatTeam* team = target->Team();
    // The first test keeps a target without a team from matching an empty _playerTeam and taking
    // the teammate colour.
    const bool teammate = team && team == _playerTeam.Get();
    const engine::Color& color = teammate ? _teammateDamagedColor : _defaultDamageMessageColor;
    const engine::Vector2 scatter = engine::Random::InsideUnitCircle();
    // The circle's y goes to the world z, so the scatter stays horizontal: a target at (10, 0, 5)
    // with the default offset and radius and a scatter of (0.5, -0.5) shows its number at (10.5,
    // 1, 4.5).
    const engine::Vector3 position =
        target->Position() + _offset +
        engine::Vector3{scatter.x * _maxOffsetFromOrigin, 0.0f, scatter.y * _maxOffsetFromOrigin};
    // Written into a kept buffer: a fight's numbers allocate nothing.
    const auto written = std::to_chars(_messageBuffer.data(), _messageBuffer.data() + _messageBuffer.size(), damage);
    // to_chars writes no terminator, so the length comes from its end pointer: damage 125 gives a
    // view of 3 characters. The view points into _messageBuffer, which the next damage overwrites.
    const std::string_view message(_messageBuffer.data(),
                                   static_cast<std::size_t>(written.ptr - _messageBuffer.data()));
    popUpCreator->ShowTextPopUp(position, message, color, _showTime);
}

void CharactersCombatPopUps::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_showTime", _showTime);
    visitor("_offset", _offset);
    visitor("_maxOffsetFromOrigin", _maxOffsetFromOrigin);
    visitor("_defaultDamageMessageColor", _defaultDamageMessageColor);
    visitor("_teammateDamagedColor", _teammateDamagedColor);
}

void CharactersCombatPopUps::OnDestroy()
{
    if (Characters::LevelCharacters* levelCharacters = _levelCharacters.Get())
        levelCharacters->CreatedNewCharacter().UnsubscribeAll(this);
    for (const auto& registered : _registeredCharacters)
        if (Characters::Character* character = registered.Get())
            character->Health().Damaged().UnsubscribeAll(this);
}

} // namespace Quorvane::Combat
