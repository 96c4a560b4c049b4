#pragma once

#include "engine/serialize/Asset.h"

#include <string>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Names one analytics trigger: the text is both the event's context and the global save key that marks the
// trigger as reported. A content test keeps every name unique and apart from the game's other global keys.
class AnalyticsEventData final : public engine::Asset
{
public:
    const std::string& EventContextName() const { return _eventContextName; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _eventContextName = "event_name";
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
