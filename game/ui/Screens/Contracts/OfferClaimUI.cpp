/*
 * Presents an offer that is claimed by watching a rewarded ad. Show stores the callbacks and marks
 * the screen as shown, while one of the Open methods stores the offer and selects its window;
 * Claim needs both to have happened. The ad service answers through a callback, and success hides
 * the screen and reports the claim. The shown flag decides whether an answer still counts.
 */
#include "game/ui/Screens/Contracts/OfferClaimUI.h"

#include "engine/render/Sprite.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"

#include <utility>

namespace Quorvane::UI
{

// Both services may be empty references. Sound is then skipped, but Claim throws without the ads
// service.
void OfferClaimUI::Construct(engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                             engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds)
{
    _audioPlayer = std::move(audioPlayer);
    _gameAds = std::move(gameAds);
}

void OfferClaimUI::Show(Callback onClaimed, Callback onClosed)
{
    _onClaimPressed = std::move(onClaimed);
    _onClosePressed = std::move(onClosed);
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlaySound(_openSound.Get());
    // A new showing starts without the warning left by an earlier failed ad.
    _noConnectionWarningShown = false;
    _isShown = true;
}

void OfferClaimUI::OpenResourceOffer(WorldResources::WorldResourceType& resourceType, int amount)
{
    _resourceType.Reset(&resourceType);
    _amount = amount;
    OpenWindow(OfferWindow::Resource);
}

void OfferClaimUI::OpenWeaponOffer(Combat::Weapons::WeaponStaticData& weaponData)
{
    // The warrior offer uses this same field, so the offer opened last decides which weapon is
    // held.
    _weaponData.Reset(&weaponData);
    OpenWindow(OfferWindow::Weapon);
}

void OfferClaimUI::OpenWarriorOffer(int health, Combat::Weapons::WeaponStaticData& weaponData, engine::Sprite* icon)
{
    _health = health;
    _weaponData.Reset(&weaponData);
    _icon.Reset(icon);
    OpenWindow(OfferWindow::Warrior);
}

void OfferClaimUI::Hide()
{
    _isShown = false;
}

void OfferClaimUI::HideImmediate()
{
    _isShown = false;
}

void OfferClaimUI::Claim()
{
    // Ignored while hidden or before an offer has been opened, since there is no placement to ask
    // for.
    if (!_isShown || _currentWindow == OfferWindow::None)
        return;
    Core::AnalyticsAndAdvertisement::IGameAds* gameAds = _gameAds.Get();
    if (!gameAds)
        Helpers::ThrowMisconfigured(*this, "OfferClaimUI", "was not constructed with the ads service");
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlayClickSound(true);
    // The answer may come later, when the screen (or the scene) is gone.
    gameAds->ShowRewarded(CurrentPlacement(),
                          [self = engine::Ref<OfferClaimUI>(this)](bool success)
                          {
                              // Get gives null once the screen is gone, and the answer is then
                              // dropped.
                              if (OfferClaimUI* screen = self.Get())
                                  screen->OnRewardedFinished(success);
                          });
}

void OfferClaimUI::Close()
{
    // Hidden before the callback, so an ad answer arriving afterwards is turned away by the check
    // in OnRewardedFinished.
    Hide();
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlayClickSound(false);
    if (_onClosePressed)
        _onClosePressed();
}

std::string_view OfferClaimUI::CurrentPlacement() const
{
    switch (_currentWindow)
    {
    case OfferWindow::Resource: return ResourcesPlacement;
    case OfferWindow::Weapon: return WeaponPlacement;
    case OfferWindow::Warrior: return WarriorPlacement;
    case OfferWindow::None: break;
    }
    // Reached with no window selected; the result is an empty name.
    return {};
}

void OfferClaimUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_openSound", _openSound);
}

void OfferClaimUI::OpenWindow(OfferWindow window)
{
    // Set first, because CurrentPlacement reads it for the report below. Opening a weapon offer
    // therefore reports WeaponPlacement, not the previous window's name.
    _currentWindow = window;
    if (Core::AnalyticsAndAdvertisement::IGameAds* gameAds = _gameAds.Get())
        gameAds->RewardedButtonActive(CurrentPlacement());
}

void OfferClaimUI::OnRewardedFinished(bool success)
{
    // A second answer, or one after a close, must not hand the offer out again.
    if (!_isShown)
        return;
    if (!success)
    {
        // The screen stays shown with its offer and callbacks, so Claim can be pressed again.
        _noConnectionWarningShown = true;
        return;
    }
    // Lowered before the callback: a repeated answer finds the screen hidden, and a new Show made
    // by the callback is not undone.
    Hide();
    // Copied: the claim may show another offer on this screen, which replaces the callbacks.
    Callback onClaimed = _onClaimPressed;
    if (onClaimed)
        onClaimed();
}

} // namespace Quorvane::UI
