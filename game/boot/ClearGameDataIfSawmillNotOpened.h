#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Buildings
{
class BuildingOpener;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Boot
{

// Until the first sawmill is opened, every start of its scene forgets that the intro was played and the scene's
// saved state, so that an early quit starts the story over; once the sawmill's opener completes, that is saved
// and later starts keep everything.
class ClearGameDataIfSawmillNotOpened final : public Core::Bootstrapper
{
public:
    static constexpr const char* SAWMILL_OPENED_KEY = "first_sawmill_opened";
    static constexpr const char* INTRO_FINISHED_KEY = "intro_finished";

    int DefaultStartOrder() const override { return -500; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnSawmillOpened(Level::Progression::ProgressTarget& target);

    engine::Ref<Buildings::BuildingOpener> _sawmillOpener;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::EventToken _openedToken;
};

} // namespace Quorvane::Boot
