/*
 * Starts a scene in a fixed order: the project locator, the level locator if there is one, then
 * each bootstrapper. A missing required reference is logged and thrown, which ends the start at
 * that point.
 */
#include "game/core/ServiceLocator/SceneStarter.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Core
{

namespace
{
[[noreturn]] void ThrowMisconfigured(const engine::Component& starter, const std::string& what)
{
    const std::string message = "SceneStarter '" + starter.GetGameObject().Name() + "' " + what;
    engine::Log::Error(message, &starter);
    throw engine::ConfigurationError(message);
}
} // namespace

void SceneStarter::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_projectServices", _projectServices);
    visitor("_levelServices", _levelServices);
    // Each bootstrapper runs once, in list order.
    engine::LimitedList<MAX_BOOTSTRAPPERS_COUNT, true>(visitor, "_bootsprappers", _bootsprappers);
}

void SceneStarter::Awake()
{
    ProjectServices* projectServices = _projectServices.Get();
    if (!projectServices)
        ThrowMisconfigured(*this, "has no _projectServices");
    // In a later scene this copy only destroys itself, yet the reference is still required there.
    projectServices->Initialize();

    // Comes second, so that level binders can already get project services.
    if (LevelServices* levelServices = _levelServices.Get())
        levelServices->Initialize();

    for (std::size_t i = 0; i < _bootsprappers.size(); ++i)
    {
        Bootstrapper* bootstrapper = _bootsprappers[i].Get();
        // Checked at its turn, not up front: with a gap at index 2, steps 0 and 1 have already run
        // when this throws.
        if (!bootstrapper)
            ThrowMisconfigured(*this, "has no bootstrapper at index " + std::to_string(i) + " of _bootsprappers");
        engine::Log::Message("Bootstrap Init " + bootstrapper->GetGameObject().Name());
        bootstrapper->Bootstrap();
    }
}

} // namespace Quorvane::Core
