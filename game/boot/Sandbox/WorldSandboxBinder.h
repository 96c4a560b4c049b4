#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::CameraStuff
{
class DefaultMainCameraProvider;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::WorldResources
{
class PoolWorldResourceCreator;
}

namespace Quorvane::Boot
{

// The world sandbox's level services: the main camera (the construction sounds ask it what is on screen), the
// resource creator the spend zones are built with, and the level progression.
class WorldSandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<CameraStuff::DefaultMainCameraProvider> _mainCameraProvider;
    engine::Ref<WorldResources::PoolWorldResourceCreator> _worldResourceCreator;
    engine::Ref<Progression::LevelProgression> _levelProgression;
};

} // namespace Quorvane::Boot
