#pragma once

#include "engine/serialize/FieldType.h"

#include <optional>
#include <string>
#include <vector>

// Records of a server document's shape (nested blocks, lists of records, maps in order, optional ints), for
// the record readers' tests and fuzz target.
namespace engine::testing::records
{

struct Timings
{
    std::optional<int> after_start;
    std::optional<int> between_interstitial;
    void Reflect(FieldVisitor& v)
    {
        v("after_start", after_start);
        v("between_interstitial", between_interstitial);
    }
};

struct Tier
{
    std::vector<std::string> Countries;
    Timings Settings;
    void Reflect(FieldVisitor& v)
    {
        v("Countries", Countries);
        v("Settings", Settings);
    }
};

struct Override
{
    SerializableMap<std::string, Tier> Countries;
    SerializableMap<std::string, Timings> Campaigns;
    void Reflect(FieldVisitor& v)
    {
        v("Countries", Countries);
        v("Campaigns", Campaigns);
    }
};

struct AdsBlock
{
    int after_start = 30;
    std::vector<int> between_interstitial_array;
    std::vector<Override> additional_time_settings;
    bool test_ads = false;
    void Reflect(FieldVisitor& v)
    {
        v("after_start", after_start);
        v("between_interstitial_array", between_interstitial_array);
        v("additional_time_settings", additional_time_settings);
        v("test_ads", test_ads);
    }
};

} // namespace engine::testing::records
