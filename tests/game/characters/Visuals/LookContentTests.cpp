/*
 * Loads character looks and hero skins from the mounted content directory and checks what the
 * asset database hands back. The fixture fills the component registry with the engine's and the
 * game's types and mounts the content, then each test loads assets by path and compares their
 * fields and references. Both tests finish by counting logged errors, and the first counts
 * warnings too, so a load that returns an object but complains along the way still fails.
 */
#include "engine/registration/EngineTypes.h"
#include "engine/render/Material.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/testing/TestEngine.h"
#include "game/boot/GameTypes.h"
#include "game/characters/Visuals/CharacterCape.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/PlayerVisualData.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Visual::CharacterData;
using Quorvane::Characters::Visual::PlayerVisualData;

class LookContentTest : public ::testing::Test
{
protected:
    LookContentTest()
    {
        // `t` is a member, so it is fully built before this body runs and its registry can be
        // filled here, ahead of the first load.
        engine::RegisterEngineTypes(t->Components());
        Quorvane::Boot::RegisterGameTypes(t->Components());
        t.MountContent(QUORVANE_CONTENT_DIR);
    }
    engine::testing::TestEngine t;
};

TEST_F(LookContentTest, TheWorkerLooksReadWithTheirPartsAndOneCape)
{
    auto& assets = engine::AssetDatabase::Current();
    auto blue = assets.Load<CharacterData>("characters/visuals/WorkerBlue");
    auto caped = assets.Load<CharacterData>("characters/visuals/WorkerRedCaped");
    // ASSERT rather than EXPECT: the lines below dereference both results, so a failed load has to
    // end the test here.
    ASSERT_TRUE(blue);
    ASSERT_TRUE(caped);
    EXPECT_EQ(blue->DataName(), "worker_blue");
    EXPECT_EQ(blue->WorkSpeed(), 100);
    EXPECT_FALSE(blue->IsRV());
    EXPECT_EQ(blue->CapeTemplate(), nullptr);
    EXPECT_TRUE(blue->BodyMeshData().Mesh);
    EXPECT_TRUE(blue->HeadMeshData().HitMaterial);
    EXPECT_EQ(caped->FancyName(), "Caped Lumberjack");
    EXPECT_EQ(caped->WorkSpeed(), 150);
    EXPECT_TRUE(caped->IsRV());
    EXPECT_FALSE(caped->IsFakeRV());
    EXPECT_NE(caped->CapeTemplate(), nullptr);
    // Compares addresses, so the two looks have to refer to two distinct material objects.
    EXPECT_NE(blue->BodyMeshData().Material.Get(), caped->BodyMeshData().Material.Get());
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0) << t.DumpLogs();
}

TEST_F(LookContentTest, TheHeroSkinsReadWithEveryPart)
{
    auto& assets = engine::AssetDatabase::Current();
    for (const char* path : {"characters/visuals/HeroDefault", "characters/visuals/HeroGold"})
    {
        // Adds the path to each failure message inside the loop, which would otherwise not tell
        // the two skins apart.
        SCOPED_TRACE(path);
        auto skin = assets.Load<PlayerVisualData>(path);
        ASSERT_TRUE(skin);
        for (const auto* part : {&skin->Hair(), &skin->Body(), &skin->Cloth(), &skin->Pants()})
        {
            EXPECT_TRUE(part->Mesh);
            EXPECT_TRUE(part->Material);
        }
        EXPECT_EQ(skin->RandomHitSound(), nullptr);
    }
    // The skins of the loop are out of scope by now. Neither pointer is checked again, since a
    // failed load of either path has already ended the test in the loop.
    auto plain = assets.Load<PlayerVisualData>("characters/visuals/HeroDefault");
    auto gold = assets.Load<PlayerVisualData>("characters/visuals/HeroGold");
    EXPECT_NE(plain->Cloth().Material.Get(), gold->Cloth().Material.Get());
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
