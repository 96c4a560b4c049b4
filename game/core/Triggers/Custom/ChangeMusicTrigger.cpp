/*
 * Listens for the trigger's first-entry event from Start until destruction; on that event it
 * switches the trigger off, then asks the ambience player for the new theme.
 */
#include "game/core/Triggers/Custom/ChangeMusicTrigger.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"

namespace Quorvane::Triggers::Custom
{

void ChangeMusicTrigger::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_newMusic", _newMusic);
    visitor("_trigger", _trigger);
}

void ChangeMusicTrigger::Start()
{
    PlayerTrigger* trigger = _trigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "ChangeMusicTrigger", "has no _trigger");
    trigger->FirstItemEntered().Subscribe(this, &ChangeMusicTrigger::OnPlayerEntered);
}

void ChangeMusicTrigger::OnDestroy()
{
    if (PlayerTrigger* trigger = _trigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

void ChangeMusicTrigger::OnPlayerEntered(Characters::Player&)
{
    // Switching off empties the trigger, so its exit events come before the music change. It
    // happens whether or not an ambience player is found: without one the theme stays and the
    // trigger is spent all the same.
    _trigger->DisableLogic();
    if (auto* ambience = Core::ProjectServices::GetService<Audio::IAmbientSFXPlayer>())
        ambience->ChangeMusicTheme(_newMusic);
}

} // namespace Quorvane::Triggers::Custom
