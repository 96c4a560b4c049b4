#pragma once

#include "engine/core/Event.h"
#include "engine/serialize/Asset.h"

#include <string>

namespace Quorvane::Progression
{

// The objective a progression step shows while it is the current step.
class MissionData : public engine::Asset
{
public:
    using MessageEvent = engine::Event<MissionData&, const std::string&>;

    virtual std::string GetMissionMessage() const = 0;

    MessageEvent MissionMessageUpdated;

protected:
    void InvokeMissionMessageUpdated(const std::string& message) { MissionMessageUpdated.Raise(*this, message); }
};

} // namespace Quorvane::Progression
