/*
 * Checks once, at initialisation, whether the egg's timer has already finished, and if so shows
 * the open message and schedules the egg's cut-scene. Construct must supply the egg and the
 * player's dragon, and the egg must itself be initialised before Initialize runs here, since the
 * check is not repeated. The delayed part begins either from Initialize or, through _showPending,
 * from Start.
 */
#include "game/level/Dragon/DragonReadyToOpenAnimation.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

namespace Quorvane::Environment::MainCity
{

void DragonReadyToOpenAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_delayBeforeShowEgg", _delayBeforeShowEgg);
    visitor("_additionalCameraShowTime", _additionalCameraShowTime);
}

void DragonReadyToOpenAnimation::Construct(Dragon::GlobalPlayerDragon& globalPlayerDragon,
                                           CameraStuff::ICameraTargetHighlighter& targetHighlighter,
                                           DragonEgg& dragonEgg)
{
    _globalPlayerDragon.Reset(&globalPlayerDragon);
    _targetHighlighter.Reset(&targetHighlighter);
    _dragonEgg.Reset(&dragonEgg);
}

void DragonReadyToOpenAnimation::Initialize()
{
    _initialized = true;
    DragonEgg* egg = _dragonEgg.Get();
    const Dragon::GlobalPlayerDragon* dragon = _globalPlayerDragon.Get();
    if (!egg || !egg->IsInitialized() || !dragon || dragon->EggRaised() || !egg->EggTimer().IsTimerFinished())
        return;
    egg->EggUI().SetOpenMessageActive(true);
    if (GetGameObject().ActiveInHierarchy())
        WaitAndShowEgg();
    else
        _showPending = true;
}

void DragonReadyToOpenAnimation::Start()
{
    // Start acts only on a wait that Initialize put off, so a cut-scene already scheduled there is
    // not scheduled twice.
    if (!_showPending)
        return;
    _showPending = false;
    WaitAndShowEgg();
}

void DragonReadyToOpenAnimation::WaitAndShowEgg()
{
    // The callback holds copies of the egg reference and the extra time, not this component. The
    // egg is looked up again after the delay, so a reference that has become empty meanwhile is
    // skipped.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeShowEgg,
                                          [shownEgg = _dragonEgg, extra = _additionalCameraShowTime]
                                          {
                                              if (DragonEgg* ready = shownEgg.Get())
                                                  ready->PlayCutScene(extra);
                                          });
}

} // namespace Quorvane::Environment::MainCity
