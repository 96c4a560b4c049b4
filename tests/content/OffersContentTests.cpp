// The offers as content sets them: every resource stack offers no more than its kind can hold in the inventory,
// since each add obeys the kind's cap and units past it would be promised and never given.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/economy/Offers/ResourceStacks/ResourceStackOffer.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Quorvane::Offers::ResourceStacks::ResourceStackOffer;

class OffersContentTest : public QuorvaneTests::ContentFixture
{
};

TEST_F(OffersContentTest, EveryResourceStackOfferAddsNoMoreThanItsKindCanStore)
{
    int offers = 0;
    for (const std::string& file : engine::AssetDatabase::Current().ListFiles("prefabs"))
    {
        // "prefabs/a/B.json" -> "a/B"
        const std::string path = file.substr(8, file.size() - 8 - 5);
        engine::GameObject& prefab = engine::AssetDatabase::Current().LoadPrefab(path);
        std::vector<ResourceStackOffer*> found;
        prefab.GetComponentsInChildren(found, true);
        for (const ResourceStackOffer* offer : found)
        {
            ++offers;
            ASSERT_NE(offer->ResourceType(), nullptr) << file << " offers no resource";
            EXPECT_LE(offer->AddAmount(), offer->ResourceType()->MaxItemsInStorage())
                << file << ": " << offer->ResourceType()->Path();
            EXPECT_GT(offer->AddAmount(), 0) << file;
        }
    }
    EXPECT_GT(offers, 0) << "no resource stack offer in the prefabs";
    ExpectQuiet("the offer prefabs");
}

} // namespace
