#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"

#include <span>
#include <string>
#include <vector>

namespace Quorvane::Core::Raids
{

class StaticRaidData;

// The raids behind one point of the world map, in the order the raid windows list them.
class StaticRaidGroupData final : public engine::Asset
{
public:
    const std::string& FancyGroupName() const { return _fancyGroupName; }
    std::span<const engine::Ref<StaticRaidData>> Raids() const { return _raids; }
    const std::vector<engine::Ref<StaticRaidData>>& RaidsAsList() const { return _raids; }
    bool HasRaid(const StaticRaidData* raid) const { return IndexOfRaid(raid) >= 0; }
    // The raid's 0-based place in the group; -1 when the group does not hold it.
    int IndexOfRaid(const StaticRaidData* raid) const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _fancyGroupName = "Raids";
    std::vector<engine::Ref<StaticRaidData>> _raids;
};

} // namespace Quorvane::Core::Raids
