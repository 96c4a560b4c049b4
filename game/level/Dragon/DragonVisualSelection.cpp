/*
 * Runs the choice of a dragon look by driving a world opener and passing its variants to a
 * selection screen. Construct stores the services and sets the opener up, Initialize hides it and
 * subscribes to its events, and StartSelection shows it again. SelectionsStarted then leads to the
 * screen, and OpenedNew ends the choice, starts the dragon's character opener and records the look
 * in GlobalPlayerDragon. Construct has to come before Initialize, which calls into the opener that
 * Construct prepared.
 */
#include "game/level/Dragon/DragonVisualSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Dragon/DragonAI.h"
#include "game/characters/Characters/CharacterOpener.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/LookData.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"

namespace Quorvane
{

using WorldJobs::Openers::WorldOpener;

void DragonVisualSelection::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_opener", _opener);
    visitor("_dragonOpener", _dragonOpener);
    visitor("_cameraLookTarget", _cameraLookTarget);
}

void DragonVisualSelection::Construct(CameraStuff::ICameraTargetHighlighter& cameraTargetHighlighter,
                                      Characters::Player& player, UI::MainCanvas& mainCanvas,
                                      Dragon::GlobalPlayerDragon& globalPlayerDragon)
{
    _targetHighlighter.Reset(&cameraTargetHighlighter);
    _player.Reset(&player);
    _mainCanvas.Reset(&mainCanvas);
    _globalPlayerDragon.Reset(&globalPlayerDragon);
    WorldOpener* opener = _opener.Get();
    if (!opener)
        return;
    // Its own step, in no group of the level: what it saves is never loaded back.
    auto* progression = Core::LevelServices::GetService<Progression::LevelProgression>();
    auto* saveLoad = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    // The progression is dereferenced, so it has to exist; the resource creator and the save
    // system are handed on as references without a check here.
    if (progression)
        opener->Construct(engine::MakeRef(Core::LevelServices::GetService<WorldResources::IWorldResourceCreator>()),
                          *progression, engine::MakeRef(saveLoad));
}

void DragonVisualSelection::Initialize()
{
    _initialized = true;
    WorldOpener* opener = _opener.Get();
    if (!opener)
    {
        engine::Log::Warning("DragonVisualSelection '" + GetGameObject().Name() +
                                 "' has no _opener: the hatched dragon keeps its default look",
                             this);
        return;
    }
    // The opener is initialised and hidden before the subscriptions, so neither step reaches the
    // handlers below.
    opener->Initialize();
    opener->HideImmediate();
    opener->OpenedNew.Subscribe(this, &DragonVisualSelection::OnOpenedNew);
    if (CameraStuff::ICameraTargetHighlighter* highlighter = _targetHighlighter.Get())
        highlighter->RegisterOpener(*opener);
    WorldJobs::Openers::IWorldOpenerSelection::Of(*opener).SelectionsStarted.Subscribe(
        this, &DragonVisualSelection::OnSelectionsStarted);
}

void DragonVisualSelection::StartSelection()
{
    if (WorldOpener* opener = _opener.Get())
    {
        // Undoes the HideImmediate of Initialize before the selection begins.
        opener->ShowImmediate();
        opener->StartSelection();
    }
}

void DragonVisualSelection::OnSelectionsStarted(
    WorldOpener& opener, const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>& variants)
{
    UI::MainCanvas* canvas = _mainCanvas.Get();
    UI::VisualSelectionUI* screen = canvas ? canvas->JobSelectionUI() : nullptr;
    if (!screen)
        return;
    screen->StartSelection(opener, variants);
    screen->TryActivateBestVariant();
}

void DragonVisualSelection::ForceCameraShowDragon()
{
    CameraStuff::ICameraTargetHighlighter* highlighter = _targetHighlighter.Get();
    // A finished choice leaves the camera alone, so a late call cannot pull the view back to the
    // dragon. The look target and the field of view are optional and independent: one can be
    // applied without the other.
    if (_openCompleted || !highlighter)
        return;
    CameraStuff::ICameraController& camera = highlighter->CameraController();
    if (engine::Transform* lookTarget = _cameraLookTarget.Get())
        camera.FollowTransformTarget(*lookTarget);
    if (const WorldOpener* opener = _opener.Get())
        if (CameraStuff::LocalFOVData* fov = opener->LookSelectVisualPosition().FovData.Get())
            camera.FovChanger().AnimateToFov(*fov);
}

void DragonVisualSelection::OnOpenedNew(WorldJobs::Openers::IVisualOpenable&)
{
    // Set before the early returns, so the choice counts as done even if no dragon opener is
    // assigned or no character appears.
    _openCompleted = true;
    Characters::CharacterOpener* dragonOpener = _dragonOpener.Get();
    if (!dragonOpener)
        return;
    // The character is asked for only after StartWorking; if there is still none, neither the
    // follow target nor the look is set.
    dragonOpener->StartWorking();
    Characters::Character* dragon = dragonOpener->Character();
    if (!dragon)
        return;
    if (auto* ai = dynamic_cast<AI::Dragon::DragonAI*>(dragon->GetCharacterAI()))
        if (Characters::Player* hero = _player.Get())
            ai->SetFollowTarget(engine::Ref<engine::Transform>(hero->GetTransform()));
    // The look is taken from the dragon that was made, not from the screen, and
    // SetDragonVisualType writes it to the global save. If the visual, its data or the player's
    // dragon is absent, the stored look stays as it was.
    if (auto* visual = dynamic_cast<Characters::Visual::DragonVisual*>(dragon->Visual()))
        if (const Characters::Visual::DragonVisualData* look = visual->DragonData())
            if (Dragon::GlobalPlayerDragon* playerDragon = _globalPlayerDragon.Get())
                playerDragon->SetDragonVisualType(look->DragonVisualType());
}

void DragonVisualSelection::OnDestroy()
{
    // Subscriptions are made only in Initialize, so a component destroyed earlier has nothing to
    // undo.
    if (WorldOpener* opener = _opener.Get(); opener && _initialized)
    {
        opener->OpenedNew.UnsubscribeAll(this);
        WorldJobs::Openers::IWorldOpenerSelection::Of(*opener).SelectionsStarted.UnsubscribeAll(this);
    }
}

} // namespace Quorvane
