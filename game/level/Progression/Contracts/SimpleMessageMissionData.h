/*
 * Supplies a mission text that is set through reflection and returned unchanged; the class raises
 * no update event itself, so a display gets the text by calling GetMissionMessage.
 */
#pragma once

#include "engine/serialize/FieldType.h"
#include "game/level/Progression/Contracts/MissionData.h"

#include <string>

namespace Quorvane::Progression
{

// A mission with one fixed message.
class SimpleMessageMissionData final : public MissionData
{
public:
    std::string GetMissionMessage() const override { return _simpleMessage; }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        // Visits the base fields before its own.
        MissionData::Reflect(visitor);
        visitor("_simpleMessage", _simpleMessage);
    }

private:
    std::string _simpleMessage;
};

} // namespace Quorvane::Progression
