#pragma once

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Environment
{
class CarryableCart;
}

namespace Quorvane::Level::Progression
{
class GetItemsProgressionTarget;
}

namespace Quorvane::UI::Missions
{
class MissionDisplayUI;
}

namespace Quorvane::Level::Intro
{

// What both forms of the main city's opening do with its logs step and its one saved flag.
class OpeningLogs
{
public:
    static constexpr const char* INTRO_FINISHED_KEY = "intro_finished";

    // The saved global "intro_finished"; false without a save system.
    static bool IntroFinished(Core::SaveLoad::ISaveLoadSystem* saveLoadSystem);
    // The logs ride on the cart (the step's object at its hold point, no offset, no turn) and cannot be taken yet.
    static void LoadOntoCart(Level::Progression::GetItemsProgressionTarget& logs, Environment::CarryableCart& cart);
    // The logs taken: the panel shows the current mission again and "intro_finished" is saved true.
    static void FinishIntro(Core::SaveLoad::ISaveLoadSystem* saveLoadSystem, UI::Missions::MissionDisplayUI* missions);
};

} // namespace Quorvane::Level::Intro
