/*
 * Looks services up in the project and level locators and turns a missing one into a configuration
 * error that carries the asking component and its type name. The save system can be fetched alone,
 * so a caller can read its saved state before it asks for the map services. The results go into
 * references the caller owns; nothing is kept here.
 */
#include "game/level/Tutorial/RaidTutorialServices.h"

#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"

namespace Quorvane::Tutorial
{

Core::SaveLoad::ISaveLoadSystem& RaidTutorialServices::FindSaveLoadSystem(const engine::Component& tutorial,
                                                                          std::string_view tutorialType)
{
    auto* saveLoadSystem = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    // The throw has to leave the function, because the return below dereferences the pointer.
    if (!saveLoadSystem)
        Helpers::ThrowMisconfigured(tutorial, tutorialType, "found no ISaveLoadSystem in the project's services");
    return *saveLoadSystem;
}

void RaidTutorialServices::FindMapServices(const engine::Component& tutorial, std::string_view tutorialType,
                                           engine::Ref<Quorvane::Map::IGlobalMap>& globalMap,
                                           engine::Ref<Core::Raids::GlobalGameRaidsPlayer>& globalRaidsPlayer,
                                           engine::Ref<UI::MainCanvas>& mainCanvas,
                                           engine::Ref<UI::Tutorial::TutorialCanvas>& tutorialCanvas)
{
    // The first three references are filled before any is checked, so after an error the caller
    // may hold some set and some empty. The order of the checks decides which missing service is
    // named first.
    globalMap.Reset(Core::ProjectServices::GetService<Quorvane::Map::IGlobalMap>());
    globalRaidsPlayer.Reset(Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>());
    mainCanvas.Reset(Core::LevelServices::GetService<UI::MainCanvas>());
    if (!globalMap)
        Helpers::ThrowMisconfigured(tutorial, tutorialType, "found no IGlobalMap in the project's services");
    if (!globalRaidsPlayer)
        Helpers::ThrowMisconfigured(tutorial, tutorialType, "found no GlobalGameRaidsPlayer in the project's services");
    if (!mainCanvas)
        Helpers::ThrowMisconfigured(tutorial, tutorialType, "found no MainCanvas in the level's services");
    // Reached through the main canvas, so this has to stay below the check on it.
    tutorialCanvas.Reset(mainCanvas->TutorialCanvas());
    if (!tutorialCanvas)
        Helpers::ThrowMisconfigured(tutorial, tutorialType, "finds no _tutorialCanvas on the MainCanvas");
}

} // namespace Quorvane::Tutorial
