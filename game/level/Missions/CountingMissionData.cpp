/*
 * Keeps the mission text in one cached string, filled by the first read or by a count, and passes
 * it to the update notification after each count.
 */
#include "game/level/Missions/CountingMissionData.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/TextFormat.h"

namespace Quorvane::Missions
{

std::string CountingMissionData::GetMissionMessage() const
{
    if (_currentMessage.empty())
        _currentMessage = _missionMessageTemplate;
    return _currentMessage;
}

void CountingMissionData::UpdateMissionCounting(std::string_view first, std::string_view second)
{
    // Formatting starts from the template, never from the last text, so the placeholders are there
    // for every count: 2 and 5 give "Counting Mission (2/5)".
    UI::TextFormat::Format(_currentMessage, _missionMessageTemplate, first, second);
    InvokeMissionMessageUpdated(_currentMessage);
}

void CountingMissionData::UpdateMissionCounting(int current, int target)
{
    UI::TextFormat::Format(_currentMessage, _missionMessageTemplate, current, target);
    InvokeMissionMessageUpdated(_currentMessage);
}

void CountingMissionData::Reflect(engine::FieldVisitor& visitor)
{
    MissionData::Reflect(visitor);
    visitor("_missionMessageTemplate", _missionMessageTemplate);
}

} // namespace Quorvane::Missions
