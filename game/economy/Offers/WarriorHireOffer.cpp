/*
 * Puts a hireable warrior in an offer zone and brings him over to the player's team on claim.
 * OnSelfConstructed fetches the services and checks what OnInitialized dereferences, so it has to
 * run first. OnInitialized creates the warrior and keeps him in _character, the reference that
 * OnPlayerNear and ApplyOffer both work on and test before use. The dialog trigger is optional: it
 * drives the greetings until ApplyOffer disables its logic, and OnDestroy drops the subscription.
 */
#include "game/economy/Offers/WarriorHireOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Weapons/Contracts/HandWeaponPlacement.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Offers
{

void WarriorHireOffer::Reflect(engine::FieldVisitor& visitor)
{
    // The base's fields go first, then this class's designer fields. The service references and
    // _character are left out because they are filled at run time.
    FullScreenOfferZone::Reflect(visitor);
    visitor("_icon", _icon);
    visitor("_characterTemplate", _characterTemplate);
    visitor("_health", _health);
    visitor("_visualData", _visualData);
    visitor("_weaponData", _weaponData);
    visitor("_neutralTeam", _neutralTeam);
    visitor("_playerTeam", _playerTeam);
    visitor("_dialogTrigger", _dialogTrigger);
    visitor("_warriorDialogs", _warriorDialogs);
}

void WarriorHireOffer::OnSelfConstructed()
{
    // The template and the weapon data are dereferenced later without a test, so a missing one has
    // to stop the set-up here. The icon, visual data and trigger may stay empty.
    if (!_characterTemplate)
        Helpers::ThrowMisconfigured(*this, "WarriorHireOffer", "has no _characterTemplate");
    if (!_weaponData)
        Helpers::ThrowMisconfigured(*this, "WarriorHireOffer", "has no _weaponData");
    _characterCreator.Reset(Core::LevelServices::GetService<Characters::ICharactersCreator>());
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    _gameWeaponsCreator.Reset(Core::LevelServices::GetService<Combat::Weapons::IGameHandWeapons>());
    _playerSquadCreator.Reset(Core::LevelServices::GetService<Combat::PlayerSquad::PlayerSquadCreator>());
    if (!_characterCreator)
        Helpers::ThrowMisconfigured(*this, "WarriorHireOffer", "found no ICharactersCreator in the level's services");
    if (!_speechBubbleCreator)
        Helpers::ThrowMisconfigured(*this, "WarriorHireOffer", "found no ISpeechBubbleCreator in the level's services");
    if (!_gameWeaponsCreator)
        Helpers::ThrowMisconfigured(*this, "WarriorHireOffer", "found no IGameHandWeapons in the level's services");
    if (!_playerSquadCreator)
        Helpers::ThrowMisconfigured(*this, "WarriorHireOffer", "found no PlayerSquadCreator in the level's services");
}

void WarriorHireOffer::OnInitialized()
{
    Characters::CharacterOverrideCreationData overrides;
    overrides.StartHealthAmount = _health;
    overrides.Team = _neutralTeam;
    // No pool for the weapon gives him none.
    overrides.Weapon = Combat::HandWeaponPlacement::RefTo(_gameWeaponsCreator->GetWeapon(*_weaponData));
    // Movement and multipliers come from the same visual data as the look, so the three are
    // overridden together. Without visual data none of them is set here.
    if (Characters::Visual::CharacterData* visual = _visualData.Get())
    {
        overrides.VisualData = _visualData;
        overrides.MovementData.Reset(visual->MovementData());
        overrides.MultipliersData.Reset(visual->MultipliersData());
    }
    engine::Transform& zone = GetTransform();
    // The overrides are a local passed by address, so they are valid only until this method
    // returns. The warrior starts at the zone's own position and rotation.
    Characters::Character& warrior =
        _characterCreator->CreateCharacter(*_characterTemplate, zone.Position(), zone.Rotation(), &zone, &overrides);
    _character.Reset(&warrior);
    if (Characters::Animations::CharacterAnimator* animator = warrior.GetCharacterAnimator())
        animator->PlayCustomAnimation(Helpers::AnimationsCharacter::Waving,
                                      Characters::CharacterAnimationLayer::FullBody, 1.0f);
    if (Triggers::PlayerTrigger* trigger = _dialogTrigger.Get())
        trigger->FirstItemEntered().Subscribe(this, &WarriorHireOffer::OnPlayerNear);
}

void WarriorHireOffer::ShowDefaultOfferScreen(UI::OfferClaimUI& offerClaimUI)
{
    // The health shown is the same _health the warrior was created with, so the screen and the
    // character agree.
    offerClaimUI.OpenWarriorOffer(_health, *_weaponData, _icon.Get());
}

void WarriorHireOffer::ApplyOffer()
{
    // The trigger's logic is disabled before anything else, even when there turns out to be no
    // warrior to hand over.
    if (Triggers::PlayerTrigger* trigger = _dialogTrigger.Get())
        trigger->DisableLogic();
    Characters::Character* warrior = _character.Get();
    if (!warrior)
        return;
    // The team changes before the squad is looked at, so a warrior without a CombatAI, or a hero
    // without a squad, still ends with the warrior on the player's team.
    warrior->SetTeam(_playerTeam.Get());
    // He joins the squad the hero leads now; the saved roster is the squad's own business.
    auto* soldier = dynamic_cast<AI::Combat::CombatAI*>(warrior->GetCharacterAI());
    Combat::PlayerSquad::PlayerSquadCreator* squadCreator = _playerSquadCreator.Get();
    Combat::CombatSquad* squad = squadCreator ? squadCreator->MainPlayerSquad() : nullptr;
    if (!soldier || !squad)
        return;
    squad->AddNewSoldier(*soldier);
    // Offsets are recalculated after the soldier is added, so that the new squad size is what they
    // are worked out from.
    squad->RecalculateSquadSoldierOffsets();
}

void WarriorHireOffer::OnDestroy()
{
    FullScreenOfferZone::OnDestroy();
    // Subscriptions are tied to this object's address, so they must go before it does; otherwise a
    // trigger that outlives the offer would call a destroyed handler.
    if (Triggers::PlayerTrigger* trigger = _dialogTrigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

void WarriorHireOffer::OnPlayerNear(Characters::Player&)
{
    Characters::Character* warrior = _character.Get();
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get();
    if (!warrior || !bubbles || _warriorDialogs.empty())
        return;
    UI::SpeechBubbles::DialogPlayer* dialogPlayer = warrior->GetDialogPlayer();
    // One bubble at a time: a warrior still speaking is not given a second line. A missing dialog
    // player counts as not speaking.
    if (dialogPlayer && dialogPlayer->HasSpeechBubble())
        return;
    // The result is used directly as an index, so the upper bound must be exclusive: with three
    // dialogs the draw has to give 0, 1 or 2. The empty list was turned away above.
    const int index = engine::Random::Range(0, static_cast<int>(_warriorDialogs.size()));
    // An empty slot in the list may be drawn; then nothing is said on this approach.
    if (Dialogs::DialogData* dialog = _warriorDialogs[static_cast<std::size_t>(index)].Get())
        bubbles->CreateSpeechBubble(*dialog, *warrior);
}

} // namespace Quorvane::Offers
