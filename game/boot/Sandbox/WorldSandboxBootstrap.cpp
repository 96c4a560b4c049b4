#include "game/boot/Sandbox/WorldSandboxBootstrap.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Building/BuildingOpener.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

#include <string>

namespace Quorvane::Boot
{

void WorldSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_allGameWorldResources", _allGameWorldResources);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_levelProgression", _levelProgression);
    visitor("_tileStep", _tileStep);
    visitor("_buildingOpener", _buildingOpener);
    visitor("_completeTileStepAfter", _completeTileStepAfter);
    visitor("_completeBuildingOpenerAfter", _completeBuildingOpenerAfter);
}

void WorldSandboxBootstrap::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "WorldSandboxBootstrap", std::string("has no ") + field);
}

void WorldSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_mainCameraProvider), "_mainCameraProvider");
    RequireField(static_cast<bool>(_allGameWorldResources), "_allGameWorldResources");
    RequireField(static_cast<bool>(_worldResourceCreator), "_worldResourceCreator");
    RequireField(static_cast<bool>(_levelProgression), "_levelProgression");
    RequireField(static_cast<bool>(_tileStep), "_tileStep");
    RequireField(static_cast<bool>(_buildingOpener), "_buildingOpener");
    RequireField(_tileStep->SpendZone() != nullptr, "_spendZone on its _tileStep");
    RequireField(_buildingOpener->SpendZone() != nullptr, "_spendZone on its _buildingOpener");
    RequireField(_completeTileStepAfter >= 0.0f, "_completeTileStepAfter of 0 or more");
    RequireField(_completeBuildingOpenerAfter >= 0.0f, "_completeBuildingOpenerAfter of 0 or more");
    _saveLoadSystem = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    RequireField(static_cast<bool>(_saveLoadSystem), "save system among the project services");

    // Construct phase.
    _worldResourceCreator->Construct(_allGameWorldResources.Get());
    WorldResources::IWorldResourceCreator& creator = *_worldResourceCreator;
    _levelProgression->Construct(engine::Ref<WorldResources::IWorldResourceCreator>(creator), _saveLoadSystem);
    if (auto* audioPlayer = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>())
        audioPlayer->SetMainCameraProvider(*_mainCameraProvider);

    // Initialise phase: each zone's patch of ground is its owner's to start, before the zone listens to it; the
    // progression then sets up and hides its steps, re-opens what was opened and shows the next step.
    _mainCameraProvider->Initialize();
    _worldResourceCreator->Initialize();
    for (SpendZones::ResourceSpendZone* zone : {_tileStep->SpendZone(), _buildingOpener->SpendZone()})
        if (InteractionZones::InteractionZone* interaction = zone->InteractionZone())
            interaction->Initialize();
    _levelProgression->Initialize();
    _levelProgression->LoadAndActivateProgression();

    // Counted from here by this component's frames: the scene's objects are not active yet, so no routine can
    // wait for it.
    _passedTime = 0.0f;
    _tileStepDone = false;
    _buildingOpenerDone = false;
    SetEnabled(true);
}

void WorldSandboxBootstrap::Update()
{
    _passedTime += engine::Time::DeltaTime();
    if (!_tileStepDone && _passedTime >= _completeTileStepAfter)
    {
        _tileStepDone = true;
        CompleteIfNotOpened(*_tileStep);
    }
    if (!_buildingOpenerDone && _passedTime >= _completeBuildingOpenerAfter)
    {
        _buildingOpenerDone = true;
        CompleteIfNotOpened(*_buildingOpener);
    }
    if (_tileStepDone && _buildingOpenerDone)
        SetEnabled(false);
}

void WorldSandboxBootstrap::CompleteIfNotOpened(Progression::ProgressTarget& step)
{
    if (!step.IsOpened())
        step.CompleteTarget();
}

} // namespace Quorvane::Boot
