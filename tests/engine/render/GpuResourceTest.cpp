#include "engine/render/Mesh.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

// Resource ids are the engine's numbering: a fresh engine hands out the same ids as the first did.
TEST(GpuResourceTest, AFreshEngineNumbersItsResourcesFromOneAgain)
{
    std::vector<std::uint64_t> firstIds;
    {
        TestEngine first;
        Mesh a, b, c;
        firstIds = {a.ResourceId(), b.ResourceId(), c.ResourceId()};
    }
    EXPECT_EQ(firstIds, (std::vector<std::uint64_t>{1, 2, 3}));

    TestEngine second;
    Mesh a, b, c;
    EXPECT_EQ((std::vector<std::uint64_t>{a.ResourceId(), b.ResourceId(), c.ResourceId()}), firstIds);
}
