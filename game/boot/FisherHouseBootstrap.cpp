/*
 * Checks the designer-set references this scene step uses, takes the hero, progression and arrow
 * objects from the default bootstrap, and hands them to the detailed arrows tutorial. The fake
 * boat gets the endless raid target. Constructing is finished for both receivers before any of the
 * three objects is initialized, so the default bootstrap must have run first.
 */
#include "game/boot/FisherHouseBootstrap.h"

#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/FisherHouse/BuildingBoat.h"
#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"
#include "game/level/FisherHouse/FakeBuildingBoat.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"

namespace Quorvane::Boot
{

void FisherHouseBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultBootstrap", _defaultBootstrap);
    visitor("_endlessRaidBringItems", _endlessRaidBringItems);
    visitor("_fakeBuildingBoat", _fakeBuildingBoat);
    // This reference is loaded with the others but has no check in Bootstrap, because nothing
    // there dereferences it.
    visitor("_buildingBoat", _buildingBoat);
    visitor("_detailedArrowsTutorial", _detailedArrowsTutorial);
}

void FisherHouseBootstrap::Bootstrap()
{
    constexpr const char* self = "FisherHouseBootstrap";
    if (!_defaultBootstrap)
        Helpers::ThrowMisconfigured(*this, self, "has no _defaultBootstrap");
    if (!_endlessRaidBringItems)
        Helpers::ThrowMisconfigured(*this, self, "has no _endlessRaidBringItems");
    if (!_fakeBuildingBoat)
        Helpers::ThrowMisconfigured(*this, self, "has no _fakeBuildingBoat");
    if (!_detailedArrowsTutorial)
        Helpers::ThrowMisconfigured(*this, self, "has no _detailedArrowsTutorial");
    // The default step's getters return plain pointers, and one null among the four is taken to
    // mean that step has not run yet. They are tested together because each is dereferenced as a
    // reference below.
    auto* progression = _defaultBootstrap->LevelProgression();
    auto* player = _defaultBootstrap->Player();
    auto* arrowPath = _defaultBootstrap->ArrowPathVisualization();
    auto* arrowsToProgression = _defaultBootstrap->ArrowsToLevelProgression();
    if (!progression || !player || !arrowPath || !arrowsToProgression)
        Helpers::ThrowMisconfigured(*this, self, "runs before its _defaultBootstrap");

    _detailedArrowsTutorial->Construct(*progression, *player, *arrowPath, *arrowsToProgression);
    _fakeBuildingBoat->Construct(*_endlessRaidBringItems);

    // The target is initialized before the boat that was given it.
    _endlessRaidBringItems->Initialize();
    _fakeBuildingBoat->Initialize();
    _detailedArrowsTutorial->Initialize();
}

} // namespace Quorvane::Boot
