#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::SpendZones
{

// One requested kind of a spend zone: how many units, how many are paid, and the scene key the paid count is
// saved under. The paid count stays between 0 and the target.
class SpendData
{
public:
    static constexpr std::string_view SPEND_ZONE_SAVING_KEY = "_spzone_";

    SpendData() = default;
    SpendData(int targetItemsCount, WorldResources::WorldResourceType* resourceType);

    int TargetItemsCount() const { return _targetItemsCount; }
    WorldResources::WorldResourceType* ResourceType() const { return _resourceType.Get(); }
    const std::string& SavingKey() const { return _savingKey; }
    int SpentAmount() const { return _spentAmount; }
    int ResourcesToSpentLeft() const { return _targetItemsCount - _spentAmount; }
    bool IsFilled() const { return _spentAmount >= _targetItemsCount; }

    // One more paid, up to the target.
    void SpentResource() { SetSpentAmount(_spentAmount + 1); }
    // Clamped to 0..target.
    void SetSpentAmount(int amount);
    // targetName + "_spzone_" + the kind's short name for saving.
    void InitializeSavingKey(std::string_view targetName);

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Limit: >= 0; content: >= 1]
    int _targetItemsCount = 0;
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    std::string _savingKey;
    int _spentAmount = 0;
};

} // namespace Quorvane::SpendZones
