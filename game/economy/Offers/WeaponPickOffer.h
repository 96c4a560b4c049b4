#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/Offers/FullScreenOfferZone.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Combat::Weapons
{
class IGameHandWeapons;
class WeaponInstrument;
class WeaponStaticData;
} // namespace Quorvane::Combat::Weapons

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

// An offer of a weapon for the hero: the weapon lies at its spawn point and the hero, coming near, says a line;
// on claim it becomes his, drawn, and he cheers; afterwards he puts it away unless enemies are near.
class WeaponPickOffer : public FullScreenOfferZone
{
public:
    // The weapon on display; null when no pool has the weapon data.
    Combat::Weapons::WeaponInstrument* DisplayedWeapon() const { return _weapon.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The hand weapons and the speech bubbles must be in the level's services (a configuration error otherwise).
    void OnSelfConstructed() override;
    void OnInitialized() override;
    void ShowDefaultOfferScreen(UI::OfferClaimUI& offerClaimUI) override;
    void ApplyOffer() override;
    void OnDestroy() override;

private:
    engine::Routine Cheer();
    void OnPlayerNear(Characters::Player& player);

    engine::Ref<Combat::Weapons::WeaponStaticData> _weaponData;
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Ref<Triggers::PlayerTrigger> _dialogTrigger;
    std::vector<engine::Ref<Dialogs::DialogData>> _dialogs;
    float _delayBeforeCheering = 0.3f;
    float _cheeringTime = 1.0f;
    engine::Ref<Combat::Weapons::IGameHandWeapons> _gameWeapons;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubblesCreator;
    engine::Ref<Combat::Weapons::WeaponInstrument> _weapon;
};

} // namespace Quorvane::Offers
