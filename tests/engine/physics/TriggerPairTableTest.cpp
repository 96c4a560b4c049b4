/*
 * Drives a TriggerPairTable with a long pseudo-random run of adds and removes while a std::map
 * records what it should hold. A shared check lambda compares the two from both sides, by key
 * through Find and by collider through FirstOf and NextOf. The run ends by draining the table
 * through the colliders' lists, so the unlinking done by Remove is tested apart from the random
 * mix.
 */
#include "engine/physics/TriggerPairTable.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace engine::testing
{
namespace
{

// Many adds and removes in a random order, against a plain map: every pair stays findable, every collider's list
// holds exactly its pairs, through growth and the moves that removals cause.
TEST(TriggerPairTable, StaysConsistentThroughManyAddsAndRemoves)
{
    constexpr int Colliders = 40;
    PhysicsFixture physics;
    std::vector<Collider*> colliders;
    physics.Load(
        [&](Scene& scene)
        {
            for (int i = 0; i < Colliders; ++i)
                colliders.push_back(PhysicsFixture::Sphere(scene, "S" + std::to_string(i),
                                                           Vector3{static_cast<float>(i) * 10.0f, 0.0f, 0.0f}, 0.1f)
                                        .GetComponent<SphereCollider>());
        });

    TriggerPairTable table(4); // small, so that it grows
    std::map<std::uint64_t, std::pair<int, int>> expected;
    // The fixed seed makes mt19937 give the same sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(7);
    auto check = [&]
    {
        ASSERT_EQ(table.Count(), static_cast<int>(expected.size()));
        for (const auto& [key, members] : expected)
        {
            const TriggerPairTable::Pair* pair = table.Find(key);
            ASSERT_NE(pair, nullptr);
            EXPECT_EQ(pair->first, colliders[static_cast<std::size_t>(members.first)]);
            EXPECT_EQ(pair->second, colliders[static_cast<std::size_t>(members.second)]);
        }
        for (int c = 0; c < Colliders; ++c)
        {
            std::set<std::uint64_t> listed;
            Collider& collider = *colliders[static_cast<std::size_t>(c)];
            for (const TriggerPairTable::Pair* pair = table.FirstOf(collider); pair;
                 pair = table.NextOf(*pair, collider))
                EXPECT_TRUE(listed.insert(pair->key).second) << "listed twice";
            std::set<std::uint64_t> own;
            // A pair belongs to the lists of both its colliders, so the key for indices 3 and 5
            // must turn up when c is 3 and again when c is 5.
            for (const auto& [key, members] : expected)
                if (members.first == c || members.second == c)
                    own.insert(key);
            EXPECT_EQ(listed, own) << "collider " << c;
        }
    };

    for (int round = 0; round < 3000; ++round)
    {
        const int a = static_cast<int>(random() % Colliders);
        const int b = static_cast<int>(random() % Colliders);
        // The test never pairs a collider with itself; such a round also skips its check, even
        // when its number is a multiple of 250.
        if (a == b)
            continue;
        // Ids are the indices plus one, so they run from 1 to 40.
        const std::uint64_t key =
            TriggerPairTable::Key(static_cast<std::uint32_t>(a + 1), static_cast<std::uint32_t>(b + 1));
        if (expected.count(key))
        {
            table.Remove(key);
            expected.erase(key);
        }
        else
        {
            table.Add(key, *colliders[static_cast<std::size_t>(a)], *colliders[static_cast<std::size_t>(b)]);
            expected[key] = {a, b};
        }
        if (round % 250 == 0)
            check();
    }
    check();
    // Emptied through the colliders' own lists, as a collider leaving the world does.
    for (Collider* collider : colliders)
        while (const TriggerPairTable::Pair* pair = table.FirstOf(*collider))
        {
            // pair points into the table and must not be read after Remove, so the map is updated
            // first and FirstOf is asked afresh on each turn.
            expected.erase(pair->key);
            table.Remove(pair->key);
        }
    check();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Find(TriggerPairTable::Key(1, 2)), nullptr);
}

} // namespace
} // namespace engine::testing
