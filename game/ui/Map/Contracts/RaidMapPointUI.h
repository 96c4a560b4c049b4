#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine
{
class Text;
}

namespace Quorvane::UI::Map
{

// The label of a raid-group point on the world map: the group's name, whether it can be attacked and how many of
// its raids were completed (the count only while some but not all are).
class RaidMapPointUI final : public engine::Component
{
public:
    void SetName(std::string_view raidName);
    void SetRaidEnabled(bool raidEnabled);
    void SetCompletedCount(int completedCount, int totalCount);

    const std::string& Name() const { return _name; }
    bool RaidEnabled() const { return _raidEnabled; }
    int CompletedCount() const { return _completedCount; }
    int TotalCount() const { return _totalCount; }
    bool CountShown() const { return _completedCount > 0 && _completedCount < _totalCount; }
    bool AllCompleted() const { return _totalCount > 0 && _completedCount >= _totalCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _countText;
    std::string _name;
    bool _raidEnabled = false;
    int _completedCount = 0;
    int _totalCount = 0;
};

} // namespace Quorvane::UI::Map
