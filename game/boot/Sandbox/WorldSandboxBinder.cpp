#include "game/boot/Sandbox/WorldSandboxBinder.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

#include <string>

namespace Quorvane::Boot
{

void WorldSandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_levelProgression", _levelProgression);
}

void WorldSandboxBinder::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "WorldSandboxBinder", std::string("has no ") + field);
}

void WorldSandboxBinder::BindServices()
{
    RequireField(static_cast<bool>(_mainCameraProvider), "_mainCameraProvider");
    RequireField(static_cast<bool>(_worldResourceCreator), "_worldResourceCreator");
    RequireField(static_cast<bool>(_levelProgression), "_levelProgression");
    BindAs<CameraStuff::DefaultMainCameraProvider, CameraStuff::IMainCameraProvider>(*_mainCameraProvider);
    BindAs<WorldResources::PoolWorldResourceCreator, WorldResources::IWorldResourceCreator>(*_worldResourceCreator);
    BindAsSelf<Progression::LevelProgression>(*_levelProgression);
}

} // namespace Quorvane::Boot
