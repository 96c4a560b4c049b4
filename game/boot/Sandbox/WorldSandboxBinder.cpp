/*
 * Registers the scene's components as level services. BindServices first checks each reference,
 * and two screens on the main canvas, then does the binding. A missing piece therefore raises its
 * error before anything is registered, and no half-bound set is left behind.
 */
#include "game/boot/Sandbox/WorldSandboxBinder.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include <string>

namespace Quorvane::Boot
{

void WorldSandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_levelProgression", _levelProgression);
    visitor("_playerInput", _playerInput);
    visitor("_mainMetaStorage", _mainMetaStorage);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_mainCanvas", _mainCanvas);
}

// The field text completes the sentence "has no ...", so a caller can pass a bare name or a longer
// phrase such as "_offerClaimUI on its _mainCanvas".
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
    RequireField(static_cast<bool>(_playerInput), "_playerInput");
    RequireField(static_cast<bool>(_mainMetaStorage), "_mainMetaStorage");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_mainCanvas), "_mainCanvas");
    // These two checks dereference _mainCanvas, so they have to follow the check of the canvas
    // itself.
    RequireField(_mainCanvas->OfferClaimScreen() != nullptr, "_offerClaimUI on its _mainCanvas");
    RequireField(_mainCanvas->SpentResources() != nullptr, "_spentResourcesCanvas on its _mainCanvas");
    // The second type is the one the service is looked up by: code asks for IMainCameraProvider
    // and need not know the concrete class. Those bound with BindAsSelf are looked up by their own
    // class. A new service needs its RequireField line above as well, because binding dereferences
    // the Ref.
    BindAs<CameraStuff::DefaultMainCameraProvider, CameraStuff::IMainCameraProvider>(*_mainCameraProvider);
    BindAs<WorldResources::PoolWorldResourceCreator, WorldResources::IWorldResourceCreator>(*_worldResourceCreator);
    BindAsSelf<Progression::LevelProgression>(*_levelProgression);
    BindAs<Characters::PlayerJoystickInput, Characters::IPlayerInput>(*_playerInput);
    BindAs<MetaStorages::MainMetaStorage, MetaStorages::IMainMetaStorage>(*_mainMetaStorage);
    BindAs<Core::VFX::GlobalInstancedParticlesPlayer, Core::VFX::IInstancedParticlesPlayer>(*_particlesPlayer);
    BindAsSelf<UI::MainCanvas>(*_mainCanvas);
}

} // namespace Quorvane::Boot
