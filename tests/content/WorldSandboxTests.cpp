// The world sandbox from content: a tile behind its spend zone, then a building opener. Over an empty store the
// sandbox completes the tile's step at 1 s and the opener at 3 s; a restart over the same store finds both open.

#include "engine/core/Transform.h"
#include "game/boot/Sandbox/WorldSandboxBootstrap.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "game/economy/Building/BuildingOpener.h"
#include "game/economy/Building/BuildingVisual.h"
#include "game/economy/Building/LevelBuilding.h"
#include "game/economy/Tiles/Animations/TileRestoreAnimation.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/Tiles/WorldTile.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "tests/content/ContentFixture.h"

#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Tiles::Animations::TileRestoreAnimation;

class WorldSandboxTest : public StoredGameFixture
{
protected:
    WorldSandboxTest() : StoredGameFixture("WorldSandbox") {}

    Quorvane::Boot::WorldSandboxBootstrap& Boot() { return On<Quorvane::Boot::WorldSandboxBootstrap>("Economy"); }
    TileRestoreAnimation& Reveal()
    {
        return dynamic_cast<TileRestoreAnimation&>(*Boot().TileStep()->TileToOpen()->OpenAnimation());
    }
    bool GatesOn()
    {
        engine::Transform& tile = (*t)->Scenes().ActiveScene()->FindRoot("Tile")->GetTransform();
        return tile.Find("GateA")->GetGameObject().ActiveSelf() && tile.Find("GateB")->GetGameObject().ActiveSelf();
    }
    Quorvane::Buildings::LevelBuilding& Cottage()
    {
        return *(*t)->Scenes().ActiveScene()->FindRoot("Cottage")->GetComponent<Quorvane::Buildings::LevelBuilding>();
    }
    Quorvane::Doors::Door& Door() { return *Cottage().VisualBuilding()->MainDoor()->Door(); }
    bool MeshShown() { return Cottage().VisualBuilding()->Mesh()->GetGameObject().ActiveInHierarchy(); }
};

TEST_F(WorldSandboxTest, EveryTilesRevealHasAtLeastOnePiece)
{
    Start();
    t->Step();
    std::vector<TileRestoreAnimation*> reveals;
    for (engine::GameObject* root : (*t)->Scenes().ActiveScene()->RootGameObjects())
    {
        std::vector<TileRestoreAnimation*> found;
        root->GetTransform().GetComponentsInChildren(found, true);
        reveals.insert(reveals.end(), found.begin(), found.end());
    }
    ASSERT_FALSE(reveals.empty());
    for (TileRestoreAnimation* reveal : reveals)
        EXPECT_GE(reveal->AllAnimations().size(), 1u) << reveal->GetGameObject().Name();
    ExpectQuiet("the start");
}

TEST_F(WorldSandboxTest, TheRevealEndsWithTheTargetsOnAndTheConstructionWithTheDoorOpenThenARestartFindsBothOpen)
{
    Start();
    t->StepSeconds(0.9);
    EXPECT_FALSE(Boot().TileStep()->IsOpened());
    EXPECT_FALSE(GatesOn()) << "the tile's objects are off while it is closed";

    t->StepSeconds(0.2);
    EXPECT_TRUE(Boot().TileStep()->IsOpened());
    EXPECT_TRUE(Reveal().AnimationStarted());
    EXPECT_FALSE(GatesOn());

    t->StepSeconds(2.0);
    EXPECT_TRUE(Boot().BuildingOpener()->IsOpened());
    EXPECT_EQ(Boot().BuildingOpener()->CurrentSelectedBuilding(), &Cottage());
    EXPECT_TRUE(Cottage().IsConstructing());
    EXPECT_FALSE(MeshShown());

    t->StepSeconds(4.0);
    EXPECT_FALSE(Reveal().AnimationStarted());
    EXPECT_TRUE(GatesOn()) << "the reveal ended with the targets on";
    EXPECT_FALSE(Cottage().IsConstructing());
    EXPECT_TRUE(MeshShown());
    EXPECT_TRUE(Door().IsOpen()) << "the construction ended with the door open";
    ExpectQuiet("the reveal and the construction");

    Restart();
    t->Step();
    EXPECT_TRUE(Boot().TileStep()->IsOpened());
    EXPECT_FALSE(Reveal().AnimationStarted()) << "open at once";
    EXPECT_TRUE(GatesOn());
    EXPECT_TRUE(Cottage().IsOpened());
    EXPECT_FALSE(Cottage().IsConstructing()) << "finished without construction";
    EXPECT_TRUE(MeshShown());
    EXPECT_FALSE(Door().IsOpen()) << "no door animation at a load";
    t->StepSeconds(4.0);
    EXPECT_FALSE(Cottage().IsConstructing());
    ExpectQuiet("the restart");
}

} // namespace
} // namespace QuorvaneTests
