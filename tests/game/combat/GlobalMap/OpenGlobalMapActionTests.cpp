// The open-map zone in the main city, over the game's own map, rig and hero: walking in stops the hero on the
// teleport point facing its forward direction and opens the map, and each new entry opens it again.

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/GlobalMap/OpenGlobalMapAction.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "tests/game/combat/Raid/RaidsFixture.h"
#include "tests/support/MainCityOpeningDone.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{

using namespace Quorvane;

// Drives the open-map zone by hand: the test builds a teleport point and a trigger zone beside the
// running game's hero, then reports the hero's collider to the trigger as entering and leaving.
// Each entry must open the map, take away input and joystick, and put the hero on the point;
// closing the map must give input back. The zone depends on its references being set before it is
// switched on, and on an exit between two entries.
class OpenGlobalMapActionTest : public RaidsFixture
{
};

TEST_F(OpenGlobalMapActionTest, WalkingInPlacesTheHeroOnThePointAndOpensTheMapAtEachEntry)
{
    // The city past its opening, whose knocked-out hero has no input yet.
    SeedTheMainCityOpeningDone(*store);
    Start();
    auto* map = dynamic_cast<Map::GlobalMap*>(Core::ProjectServices::GetService<Map::IGlobalMap>());
    ASSERT_NE(map, nullptr);
    engine::GameObject& mapCameraObject = (*t)->Scenes().PersistentScene().CreateGameObject("MapCamera");
    auto& mapCamera = mapCameraObject.AddComponent<engine::VirtualCamera>();
    SetField(*map, "_mapCamera", engine::Ref<engine::VirtualCamera>(mapCamera));
    auto* playerInput = Core::LevelServices::GetService<Characters::IPlayerInput>();
    ASSERT_NE(playerInput, nullptr);
    Characters::Player& hero = *playerInput->MainPlayer();

    engine::Scene& scene = *(*t)->Scenes().ActiveScene();
    engine::GameObject& pointObject = scene.CreateGameObject("MapTeleportPoint");
    // The point lies one unit from the hero, so the position checks cannot pass unless the hero is
    // moved. A yaw of 90 degrees turns forward from +z to +x, which is why the facing check
    // expects x near 1.
    pointObject.GetTransform().SetPosition(hero.Position() + engine::Vector3{1.0f, 0.0f, 0.0f});
    pointObject.GetTransform().SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    engine::GameObject& zoneObject = scene.CreateGameObject("OpenMapZone");
    // Kept inactive until both references are set, so the action first becomes active with its
    // trigger and its point in place.
    zoneObject.SetActive(false);
    auto& box = zoneObject.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    auto& trigger = zoneObject.AddComponent<Triggers::PlayerTrigger>();
    auto& action = zoneObject.AddComponent<Map::OpenGlobalMapAction>();
    SetField(action, "_trigger", engine::Ref<Triggers::PlayerTrigger>(trigger));
    SetField(action, "_playerTeleportPoint", engine::Ref<engine::Transform>(pointObject.GetTransform()));
    zoneObject.SetActive(true);
    t->Step();
    engine::Collider& heroCollider = *hero.GetGameObject().GetComponent<engine::Collider>();

    // The second pass shows that opening is not a one-time event.
    for (int entry = 0; entry < 2; ++entry)
    {
        trigger.OnTriggerEnter(heroCollider);
        EXPECT_TRUE(map->IsOpened()) << "entry " << entry << "\n" << t->DumpLogs();
        EXPECT_FALSE(playerInput->InputIsEnabled());
        EXPECT_FALSE(playerInput->JoystickIsVisible());
        // The hero's place is read only after a full frame has run.
        t->Step();
        EXPECT_NEAR(hero.Position().x, pointObject.GetTransform().Position().x, 1e-3f);
        EXPECT_NEAR(hero.Position().z, pointObject.GetTransform().Position().z, 1e-3f);
        const engine::Vector3 facing = hero.Forward();
        EXPECT_NEAR(facing.x, 1.0f, 1e-3f) << "facing the point's forward direction";

        map->DeactivateMap();
        EXPECT_TRUE(playerInput->InputIsEnabled());
        // Leaving is reported so that the next pass counts as a new entry.
        trigger.OnTriggerExit(heroCollider);
    }
}

} // namespace QuorvaneTests
