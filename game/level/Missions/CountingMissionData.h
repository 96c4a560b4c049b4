#pragma once

#include "game/level/Progression/Contracts/MissionData.h"

#include <string>
#include <string_view>

namespace Quorvane::Missions
{

// A mission that counts: its text is the template with "{0}" the count reached and "{1}" the count wanted. Steps
// sharing one asset share its text; until the first count it shows the template itself.
class CountingMissionData final : public Progression::MissionData
{
public:
    std::string GetMissionMessage() const override;

    // Rebuilds the text from the template and announces it.
    void UpdateMissionCounting(std::string_view first, std::string_view second = {});
    void UpdateMissionCounting(int current, int target);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _missionMessageTemplate = "Counting Mission ({0}/{1})";
    // Run-time only; reused so that a count costs no new text once it has grown.
    mutable std::string _currentMessage;
};

} // namespace Quorvane::Missions
