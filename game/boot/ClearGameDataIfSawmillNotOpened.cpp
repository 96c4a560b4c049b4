/*
 * Reads a saved flag at the scene's start and either leaves the save alone or clears it and waits
 * for the opener's Completed event. The event's handler saves the flag and ends the subscription;
 * OnDestroy ends it when the event has not come. The token ties these together, being set only
 * while a subscription is held.
 */
#include "game/boot/ClearGameDataIfSawmillNotOpened.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Building/BuildingOpener.h"

namespace Quorvane::Boot
{

void ClearGameDataIfSawmillNotOpened::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_sawmillOpener", _sawmillOpener);
}

void ClearGameDataIfSawmillNotOpened::Bootstrap()
{
    if (!_sawmillOpener)
        Helpers::ThrowMisconfigured(*this, "ClearGameDataIfSawmillNotOpened", "has no _sawmillOpener");
    _saveLoadSystem.Reset(Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    if (!_saveLoadSystem)
        Helpers::ThrowMisconfigured(*this, "ClearGameDataIfSawmillNotOpened",
                                    "finds no ISaveLoadSystem among the project services");

    auto& global = _saveLoadSystem->GlobalScope();
    if (global.GetBool(SAWMILL_OPENED_KEY, false))
        return;
    // The global scope loses this one entry, while the scene scope is emptied whole.
    global.RemoveBool(INTRO_FINISHED_KEY);
    _saveLoadSystem->SceneScope().ClearAllData();
    // The save system writes only after a change of a value, so the emptied entries go to the store now: a quit
    // before any change would otherwise leave the old state there.
    engine::PlayerPrefs::Save();
    _openedToken = _sawmillOpener->Completed.Subscribe([this](Level::Progression::ProgressTarget& target)
                                                       { OnSawmillOpened(target); });
}

void ClearGameDataIfSawmillNotOpened::OnSawmillOpened(Level::Progression::ProgressTarget&)
{
    // The references are tested again because the event comes long after Bootstrap checked them.
    if (_saveLoadSystem)
        _saveLoadSystem->GlobalScope().SaveBool(SAWMILL_OPENED_KEY, true);
    if (_sawmillOpener)
        _sawmillOpener->Completed.Unsubscribe(_openedToken);
    _openedToken = {};
}

void ClearGameDataIfSawmillNotOpened::OnDestroy()
{
    // The handler captures this, so the subscription must not outlive the component. The token is
    // empty if the flag was already set or the event has fired.
    if (_openedToken && _sawmillOpener)
        _sawmillOpener->Completed.Unsubscribe(_openedToken);
    _openedToken = {};
}

} // namespace Quorvane::Boot
