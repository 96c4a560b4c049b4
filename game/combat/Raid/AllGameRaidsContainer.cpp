/*
 * Checks the authored raid groups when the asset loads, then flattens them into one list that the
 * lookups walk. OnLoaded reads only the groups and stops at the first bad raid with a content
 * error. The flat list stays empty until InitializeRaidsData runs, so a lookup by key or by scene
 * finds nothing before that call. That same call hands each raid its group, the service and its
 * difficulty's data.
 */
#include "game/combat/Raid/AllGameRaidsContainer.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/Log.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"

#include <fmt/format.h>
#include <map>
#include <string>
#include <utility>

namespace Quorvane::Core::Raids
{

namespace
{
// A value without a reflected name comes out as its number, for example "7", so the error text
// below still tells which difficulty is meant.
std::string DifficultyName(Difficulty difficulty)
{
    for (const engine::EnumValue& value : engine::EnumNames<Difficulty>::values)
        if (value.value == static_cast<std::int64_t>(difficulty))
            return std::string(value.name);
    return std::to_string(static_cast<int>(difficulty));
}
} // namespace

void AllGameRaidsContainer::OnLoaded()
{
    // Saves name a raid by its key alone: a second raid of one key would take the first one's saved state.
    std::map<std::string_view, const StaticRaidData*> byKey;
    // One map spans all the groups, so two raids sharing a key are caught even when they sit in
    // different groups.
    for (const engine::Ref<StaticRaidGroupData>& group : _allRaidGroups)
    {
        if (!group)
            continue;
        for (const engine::Ref<StaticRaidData>& raid : group->Raids())
        {
            if (!raid)
                continue;
            const std::string file = engine::AssetDatabase::AssetFile(raid->Path());
            // A phase of negative length would run the raid's time backwards through its states.
            const std::pair<const char*, float> phases[] = {{"_timeToMoveToRaid", raid->TimeToMoveToRaid()},
                                                            {"_raidTime", raid->RaidTime()},
                                                            {"_returnTime", raid->ReturnTime()}};
            // A length of 0 s passes; -0.5 s throws with the name of the field that holds it.
            for (const auto& [field, seconds] : phases)
                if (seconds < 0.0f)
                    engine::ContentError::Throw(file, raid->Path(), field,
                                                fmt::format("is {} s; a raid's phase lasts 0 s or more", seconds));
            // When the key is taken, emplace changes nothing and returns the earlier entry, so
            // `first` leads to the raid that had the key before.
            const auto [first, added] = byKey.emplace(raid->UniqueRaidKey(), raid.Get());
            if (added)
                continue;
            // The same object under its own key means a double listing, which is reported on this
            // container. Two different objects mean a shared key, which is reported on the later
            // raid's file.
            if (first->second == raid.Get())
                engine::ContentError::Throw(engine::AssetDatabase::AssetFile(Path()), Path(), "_allRaidGroups",
                                            "lists the raid '" + raid->Path() +
                                                "' twice; a raid belongs to one group, once");
            engine::ContentError::Throw(file, raid->Path(), "_uniqueRaidKey",
                                        "is '" + raid->UniqueRaidKey() + "', the key of the raid '" +
                                            first->second->Path() + "' too; each raid of '" + Path() +
                                            "' needs a key of its own");
        }
    }
}

void AllGameRaidsContainer::InitializeRaidsData(GlobalGameRaidsPlayer& raidsService)
{
    // Has to come first: the loop below walks the list that this call fills.
    GetAllRaidsAndConstruct(raidsService);
    for (const engine::Ref<StaticRaidData>& raid : _allRaids)
        raid->SetDifficultyData(GetDiffictyDataByDifficulty(raid->Difficulty()));
}

void AllGameRaidsContainer::GetAllRaidsAndConstruct(GlobalGameRaidsPlayer& raidsService)
{
    // Clearing first lets a second initialization rebuild the list instead of listing each raid
    // twice.
    _allRaids.clear();
    for (const engine::Ref<StaticRaidGroupData>& group : _allRaidGroups)
    {
        // Empty groups and empty raid slots are left out here, which is why the loops over
        // _allRaids dereference without a check.
        if (!group)
            continue;
        for (const engine::Ref<StaticRaidData>& raid : group->Raids())
            if (raid)
            {
                raid->Construct(*group, raidsService);
                _allRaids.push_back(raid);
            }
    }
}

bool AllGameRaidsContainer::TryGetRaidByKey(std::string_view key, StaticRaidData*& raid) const
{
    for (const engine::Ref<StaticRaidData>& candidate : _allRaids)
        if (candidate->UniqueRaidKey() == key)
        {
            raid = candidate.Get();
            return true;
        }
    // A miss also clears the caller's pointer, so a raid from an earlier lookup can't be mistaken
    // for the answer.
    raid = nullptr;
    return false;
}

bool AllGameRaidsContainer::IsRaidScene(const Core::SceneData& scene) const
{
    // Compares the scene object itself, not its name. A raid without a scene yields null, which
    // never equals the address of `scene`.
    for (const engine::Ref<StaticRaidData>& raid : _allRaids)
        if (raid->RaidScene().Get() == &scene)
            return true;
    return false;
}

const DifficultyData& AllGameRaidsContainer::GetDiffictyDataByDifficulty(Difficulty difficulty) const
{
    // If a difficulty is listed twice, the first entry wins.
    for (const DifficultyData& data : _difficulties)
        if (data.Difficulty == difficulty)
            return data;
    const std::string name = DifficultyName(difficulty);
    engine::Log::Error("Add DifficultyData For " + name + "!");
    throw engine::ConfigurationError("No DifficultyData For " + name + ". Please Add Some!");
}

void AllGameRaidsContainer::Reflect(engine::FieldVisitor& visitor)
{
    // _allRaids is not visited, since it is derived from the groups at initialization.
    engine::Asset::Reflect(visitor);
    visitor("_allRaidGroups", _allRaidGroups);
    visitor("_difficulties", _difficulties);
}

} // namespace Quorvane::Core::Raids
