/*
 * Hands the scene's progression, player and arrow objects to the detailed arrows tutorial and then
 * starts it. Bootstrap checks its own two references first, next the four objects read from the
 * scene bootstrap, and only then calls Construct followed by Initialize, so the tutorial is never
 * left half wired.
 */
#include "game/boot/SawmillBootstrap.h"

#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"

namespace Quorvane::Boot
{

void SawmillBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_sceneBootstrap", _sceneBootstrap);
    visitor("_detailedArrowsTutorial", _detailedArrowsTutorial);
}

void SawmillBootstrap::Bootstrap()
{
    if (!_sceneBootstrap)
        Helpers::ThrowMisconfigured(*this, "SawmillBootstrap", "has no _sceneBootstrap");
    if (!_detailedArrowsTutorial)
        Helpers::ThrowMisconfigured(*this, "SawmillBootstrap", "has no _detailedArrowsTutorial");
    auto* progression = _sceneBootstrap->LevelProgression();
    auto* player = _sceneBootstrap->Player();
    auto* arrowPath = _sceneBootstrap->ArrowPathVisualization();
    auto* arrowsToProgression = _sceneBootstrap->ArrowsToLevelProgression();
    // A null here is read as a matter of order: the scene bootstrap is set but does not hold these
    // objects yet. One null among the four is enough to stop, because all are dereferenced below.
    if (!progression || !player || !arrowPath || !arrowsToProgression)
        Helpers::ThrowMisconfigured(*this, "SawmillBootstrap", "runs before its _sceneBootstrap");

    _detailedArrowsTutorial->Construct(*progression, *player, *arrowPath, *arrowsToProgression);
    _detailedArrowsTutorial->Initialize();
}

} // namespace Quorvane::Boot
