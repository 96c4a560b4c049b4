#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Triggers/AnalyticEventType.h"

#include <string_view>
#include <vector>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

class AdditionalAnalyticEvent;
class IGameAnalytics;

// A designer-placed chain of analytics triggers. Each trigger reports once, across runs, as `_eventType` says;
// when the final one reports, the saved marks of the others are removed (the final's stays as the chain's) and
// the chain never reports again.
class AdditionalLevelAnalytic final : public engine::Component
{
public:
    static constexpr const char* FTUE_EVENT = "ftue_analytics";

    bool ChainCompleted() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A final trigger that is unset or not among the triggers, or an empty slot, stops the run.
    void ConstructItems();
    void InitializeItems();
    void InvokeAnalyticEvent(std::string_view eventContext);
    void RemoveCompletedEvents();
    void OnFinalEventRaised();
    void DisableAll();

    AnalyticEventType _eventType = AnalyticEventType::LevelCompleted;
    engine::Ref<AdditionalAnalyticEvent> _finalEvent;
    std::vector<engine::Ref<AdditionalAnalyticEvent>> _additionalAnalytics;
    engine::Ref<IGameAnalytics> _gameAnalytics;
    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
