/*
 * Lays a weapon out in an offer zone and, on claim, puts it in the hero's hand and plays a short
 * celebration. OnSelfConstructed checks the references that OnInitialized and the offer screen
 * dereference, so it has to come first. OnInitialized takes the weapon from the hand weapons
 * service into _weapon, which ApplyOffer later passes to the hero's combat. ApplyOffer then starts
 * Cheer, a routine that runs on over later frames and finally settles whether the weapon stays
 * out.
 */
#include "game/economy/Offers/WeaponPickOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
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

void WeaponPickOffer::Reflect(engine::FieldVisitor& visitor)
{
    FullScreenOfferZone::Reflect(visitor);
    visitor("_weaponData", _weaponData);
    visitor("_spawnPoint", _spawnPoint);
    visitor("_dialogTrigger", _dialogTrigger);
    visitor("_dialogs", _dialogs);
    visitor("_delayBeforeCheering", _delayBeforeCheering);
    visitor("_cheeringTime", _cheeringTime);
}

void WeaponPickOffer::OnSelfConstructed()
{
    // Both references are used later without a test. The trigger, by contrast, is optional, and
    // without it the hero just says no line.
    if (!_weaponData)
        Helpers::ThrowMisconfigured(*this, "WeaponPickOffer", "has no _weaponData");
    if (!_spawnPoint)
        Helpers::ThrowMisconfigured(*this, "WeaponPickOffer", "has no _spawnPoint");
    _gameWeapons.Reset(Core::LevelServices::GetService<Combat::Weapons::IGameHandWeapons>());
    _speechBubblesCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    if (!_gameWeapons)
        Helpers::ThrowMisconfigured(*this, "WeaponPickOffer", "found no IGameHandWeapons in the level's services");
    if (!_speechBubblesCreator)
        Helpers::ThrowMisconfigured(*this, "WeaponPickOffer", "found no ISpeechBubbleCreator in the level's services");
}

void WeaponPickOffer::OnInitialized()
{
    // _weapon may end up empty here; the offer still runs, with nothing placed at the spawn point.
    _weapon = Combat::HandWeaponPlacement::RefTo(_gameWeapons->GetWeapon(*_weaponData));
    if (Combat::Weapons::WeaponInstrument* weapon = _weapon.Get())
        Combat::HandWeaponPlacement::PlaceAt(*weapon, *_spawnPoint);
    if (Triggers::PlayerTrigger* trigger = _dialogTrigger.Get())
        trigger->FirstItemEntered().Subscribe(this, &WeaponPickOffer::OnPlayerNear);
}

void WeaponPickOffer::ShowDefaultOfferScreen(UI::OfferClaimUI& offerClaimUI)
{
    offerClaimUI.OpenWeaponOffer(*_weaponData);
}

void WeaponPickOffer::ApplyOffer()
{
    if (Triggers::PlayerTrigger* trigger = _dialogTrigger.Get())
        trigger->DisableLogic();
    // The hero or his combat may be missing; the weapon change is then skipped, but the cheer
    // routine is still started.
    Characters::Player* hero = MainPlayer();
    Combat::CharacterCombat* combat = hero ? hero->Combat() : nullptr;
    // Without a weapon on display the hero keeps the one he has.
    if (combat && _weapon)
    {
        // The weapon is changed before it is shown, so the one drawn is the new one.
        combat->ChangeWeapon(_weapon.Get());
        combat->ShowWeapon();
    }
    StartRoutine(Cheer());
}

void WeaponPickOffer::OnDestroy()
{
    FullScreenOfferZone::OnDestroy();
    if (Triggers::PlayerTrigger* trigger = _dialogTrigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

// With the default times the cheer starts about 0.3 s after the claim and the weapon is dealt with
// about 1.0 s later, some 1.3 s in all.
engine::Routine WeaponPickOffer::Cheer()
{
    co_await engine::WaitForSeconds{_delayBeforeCheering};
    // The hero is held through a Ref rather than a raw pointer because the routine is suspended
    // again below and must look him up afresh afterwards.
    const engine::Ref<Characters::Player> hero(MainPlayer());
    if (Characters::Player* player = hero.Get())
        if (Characters::Animations::CharacterAnimator* animator = player->GetCharacterAnimator())
            animator->PlayCustomAnimation(Helpers::AnimationsCharacter::RewardFull,
                                          Characters::CharacterAnimationLayer::UpperBody, 1.0f);
    co_await engine::WaitForSeconds{_cheeringTime};
    // The pointer from before the wait is not reused; the Ref is asked again. A hero missing from
    // the start also ends here, after both waits.
    Characters::Player* player = hero.Get();
    Combat::CharacterCombat* combat = player ? player->Combat() : nullptr;
    if (!combat)
        co_return;
    // Among enemies the new weapon stays drawn.
    if (combat->HasEnemiesNearBy())
    {
        // Idle is played on the same upper body layer as the reward animation, so it takes that
        // animation's place while the weapon stays in hand.
        if (Characters::Animations::CharacterAnimator* animator = player->GetCharacterAnimator())
            animator->PlayCustomAnimation(Helpers::AnimationsCharacter::Idle,
                                          Characters::CharacterAnimationLayer::UpperBody, 1.0f);
    }
    else
    {
        combat->HideWeapon();
    }
}

void WeaponPickOffer::OnPlayerNear(Characters::Player& player)
{
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubblesCreator.Get();
    if (!bubbles || _dialogs.empty())
        return;
    // Here the hero himself speaks, so it is his dialog player that is checked for a bubble
    // already showing.
    UI::SpeechBubbles::DialogPlayer* dialogPlayer = player.GetDialogPlayer();
    if (dialogPlayer && dialogPlayer->HasSpeechBubble())
        return;
    // The list is known not to be empty here, and the drawn value must stay below its size. A
    // drawn slot that is empty says nothing.
    const int index = engine::Random::Range(0, static_cast<int>(_dialogs.size()));
    if (Dialogs::DialogData* dialog = _dialogs[static_cast<std::size_t>(index)].Get())
        bubbles->CreateSpeechBubble(*dialog, player);
}

} // namespace Quorvane::Offers
