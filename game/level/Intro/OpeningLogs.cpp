/*
 * Holds the stateless steps for the opening's logs: reading the saved flag, fixing the logs to the
 * cart, and closing the intro. FinishIntro writes the same key that IntroFinished reads, so a
 * later check returns true.
 */
#include "game/level/Intro/OpeningLogs.h"

#include "engine/core/Transform.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Progression/Targets/GetItemsProgressionTarget.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

namespace Quorvane::Level::Intro
{

bool OpeningLogs::IntroFinished(Core::SaveLoad::ISaveLoadSystem* saveLoadSystem)
{
    return saveLoadSystem && saveLoadSystem->GlobalScope().GetBool(INTRO_FINISHED_KEY, false);
}

void OpeningLogs::LoadOntoCart(Level::Progression::GetItemsProgressionTarget& logs, Environment::CarryableCart& cart)
{
    // Done before the hold point check, so the logs cannot be taken even when the cart has no hold
    // point and they stay where they are.
    logs.SetTriggerActive(false);
    engine::Transform* holdPoint = cart.HoldPoint();
    if (!holdPoint)
        return;
    engine::Transform& logsTransform = logs.GetTransform();
    logsTransform.SetParent(holdPoint, false);
    logsTransform.SetLocalPosition(engine::Vector3{0.0f});
    logsTransform.SetLocalRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

void OpeningLogs::FinishIntro(Core::SaveLoad::ISaveLoadSystem* saveLoadSystem, UI::Missions::MissionDisplayUI* missions)
{
    // The panel and the save are independent: a missing panel does not keep the flag from being
    // saved.
    if (missions)
        missions->ShowCurrentMission();
    if (saveLoadSystem)
        saveLoadSystem->GlobalScope().SaveBool(INTRO_FINISHED_KEY, true);
}

} // namespace Quorvane::Level::Intro
