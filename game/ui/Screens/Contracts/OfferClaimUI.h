#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

namespace engine
{
class Sprite;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Combat::Weapons
{
class WeaponStaticData;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI
{

// The full-screen window of a world offer: one offer window (a resource pack, a weapon or a warrior), a claim
// button that plays that window's rewarded ad and a close button. The offer hears the outcome through the two
// callbacks it handed to Show. It stands so far as the offers drive it: it keeps what it shows, and Claim and
// Close are what its buttons run.
class OfferClaimUI : public engine::Component
{
public:
    using Callback = std::function<void()>;

    enum class OfferWindow
    {
        None = 0,
        Resource = 1,
        Weapon = 2,
        Warrior = 3,
    };

    static constexpr std::string_view ResourcesPlacement = "rew_offer_resources";
    static constexpr std::string_view WeaponPlacement = "rew_offer_weapon";
    static constexpr std::string_view WarriorPlacement = "rew_offer_warrior";

    // The main canvas hands both over before the first Show.
    void Construct(engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds);

    // Keeps the callbacks, plays the open sound and shows the screen.
    void Show(Callback onClaimed, Callback onClosed);
    // Each fills and shows its window and reports its rewarded placement as on screen.
    void OpenResourceOffer(WorldResources::WorldResourceType& resourceType, int amount);
    void OpenWeaponOffer(Combat::Weapons::WeaponStaticData& weaponData);
    void OpenWarriorOffer(int health, Combat::Weapons::WeaponStaticData& weaponData, engine::Sprite* icon);
    void Hide();
    void HideImmediate();

    // The claim button: a click, then the current window's rewarded ad. Earned: the screen hides and the claim
    // callback runs; not earned: the no-connection warning shows and the screen stays. An answer that comes
    // after the screen was hidden gives nothing.
    void Claim();
    // The close button: hides, plays the failure click and runs the close callback.
    void Close();

    bool IsShown() const { return _isShown; }
    bool NoConnectionWarningShown() const { return _noConnectionWarningShown; }
    OfferWindow CurrentWindow() const { return _currentWindow; }
    // Empty while no window was opened.
    std::string_view CurrentPlacement() const;
    // What the windows show now.
    WorldResources::WorldResourceType* ShownResourceType() const { return _resourceType.Get(); }
    int ShownAmount() const { return _amount; }
    Combat::Weapons::WeaponStaticData* ShownWeapon() const { return _weaponData.Get(); }
    int ShownHealth() const { return _health; }
    engine::Sprite* ShownIcon() const { return _icon.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void OpenWindow(OfferWindow window);
    void OnRewardedFinished(bool success);

    engine::Ref<Core::Sounds::SoundData> _openSound;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    Callback _onClaimPressed;
    Callback _onClosePressed;
    bool _isShown = false;
    bool _noConnectionWarningShown = false;
    OfferWindow _currentWindow = OfferWindow::None;
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    int _amount = 0;
    engine::Ref<Combat::Weapons::WeaponStaticData> _weaponData;
    int _health = 0;
    engine::Ref<engine::Sprite> _icon;
};

} // namespace Quorvane::UI
