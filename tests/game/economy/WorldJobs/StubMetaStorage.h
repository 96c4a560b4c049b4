/*
 * Keeps a plain count per kind, which a test can fill through the interface or by writing to
 * counts directly. Adding always succeeds and removing fails at zero; the out parameter names this
 * storage on success. The four events can be subscribed to, but adding, removing and clearing do
 * not raise them, so a test has to read the counts to see a change.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <map>
#include <string>

namespace QuorvaneTests
{

// An inventory of counts per kind, without caps or saving.
class StubMetaStorage final : public engine::Component, public Quorvane::MetaStorages::IMetaStorage
{
public:
    using Kind = Quorvane::WorldResources::WorldResourceType;

    int TotalStoredResourcesAmount() const override
    {
        int total = 0;
        for (const auto& [kind, count] : counts)
            total += count;
        return total;
    }
    bool HasSpaceForNewItems() const override { return true; }
    ResourceEvent& AddedNewResource() override { return _added; }
    ResourceEvent& RemovedResource() override { return _removed; }
    CountChangedEvent& StoredResourcesCountChanged() override { return _countChanged; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return _totalChanged; }
    bool HasStoredResourcesOfType(const Kind& kind) const override { return StoredResourcesCountOfType(kind) > 0; }
    int StoredResourcesCountOfType(const Kind& kind) const override
    {
        // Uses find because operator[] would insert a missing kind and is not available in a const
        // method.
        auto it = counts.find(&kind);
        return it == counts.end() ? 0 : it->second;
    }
    bool TryAddResource(Kind& kind, IMetaStorage*& storage) override
    {
        ++counts[&kind];
        storage = this;
        return true;
    }
    bool TryRemoveResource(Kind& kind, IMetaStorage*& storage) override
    {
        // Cleared first, so a failed removal leaves the caller with null.
        storage = nullptr;
        auto it = counts.find(&kind);
        if (it == counts.end() || it->second <= 0)
            return false;
        // The entry stays in the map at 0, and the check above then refuses the next removal.
        --it->second;
        storage = this;
        return true;
    }
    const std::string& GetKeyForSaving(const Kind&) override { return _key; }
    void ClearAllStorage() override { counts.clear(); }

    std::map<const Kind*, int> counts;

private:
    ResourceEvent _added;
    ResourceEvent _removed;
    CountChangedEvent _countChanged;
    TotalChangedEvent _totalChanged;
    std::string _key = "stub";
};

} // namespace QuorvaneTests
