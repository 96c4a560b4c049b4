#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Offers/FullScreenOfferZone.h"

#include <vector>

namespace engine
{
class Sprite;
}

namespace Quorvane::Characters
{
class Character;
class ICharactersCreator;
} // namespace Quorvane::Characters

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Combat::Weapons
{
class IGameHandWeapons;
class WeaponStaticData;
} // namespace Quorvane::Combat::Weapons

namespace Quorvane::Combat
{
class CombatTeam;
namespace PlayerSquad
{
class PlayerSquadCreator;
}
} // namespace Quorvane::Combat

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Offers
{

// An offer of a warrior: he waits in the zone on a neutral team, waving, and greets the hero who comes near; on
// claim he joins the hero's team and, when he fights as a squad soldier, the hero's live squad.
class WarriorHireOffer : public FullScreenOfferZone
{
public:
    // Null before the offer is activated.
    Characters::Character* Warrior() const { return _character.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The characters creator, the speech bubbles, the hand weapons and the squad creator must be in the level's
    // services (a configuration error otherwise).
    void OnSelfConstructed() override;
    void OnInitialized() override;
    void ShowDefaultOfferScreen(UI::OfferClaimUI& offerClaimUI) override;
    void ApplyOffer() override;
    void OnDestroy() override;

private:
    void OnPlayerNear(Characters::Player& player);

    engine::Ref<engine::Sprite> _icon;
    engine::Ref<Characters::Character> _characterTemplate;
    int _health = 200;
    engine::Ref<Characters::Visual::CharacterData> _visualData;
    engine::Ref<Combat::Weapons::WeaponStaticData> _weaponData;
    engine::Ref<Combat::CombatTeam> _neutralTeam;
    engine::Ref<Combat::CombatTeam> _playerTeam;
    engine::Ref<Triggers::PlayerTrigger> _dialogTrigger;
    std::vector<engine::Ref<Dialogs::DialogData>> _warriorDialogs;
    engine::Ref<Characters::ICharactersCreator> _characterCreator;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Combat::Weapons::IGameHandWeapons> _gameWeaponsCreator;
    engine::Ref<Combat::PlayerSquad::PlayerSquadCreator> _playerSquadCreator;
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Offers
