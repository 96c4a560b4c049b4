#include "game/boot/ClearSceneDataBootstrap.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"

namespace Quorvane::Boot
{

void ClearSceneDataBootstrap::Bootstrap()
{
    auto* saveLoadSystem = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    if (!saveLoadSystem)
        Helpers::ThrowMisconfigured(*this, "ClearSceneDataBootstrap",
                                    "finds no ISaveLoadSystem among the project services");
    saveLoadSystem->SceneScope().ClearAllData();
    // The save system writes only after a change of a value, so the emptied entries go to the store now: a quit
    // before any change would otherwise leave the old state there.
    engine::PlayerPrefs::Save();
}

} // namespace Quorvane::Boot
