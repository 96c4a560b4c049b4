#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

class AnalyticsEventData;

// One designer-placed analytics trigger of a chain: it watches one thing of its scene and, the first time that
// happens, hands its context to the chain, saves the global bool named by its context and raises EventRaised.
// A trigger whose bool is set never reports again (across runs). A disabled trigger stops watching and its
// object is deactivated.
class AdditionalAnalyticEvent : public engine::Component
{
public:
    using InvokeEventAction = std::function<void(std::string_view)>;

    // A trigger without its event data, or without what its kind watches, stops the run.
    void Construct(SaveLoad::ISaveLoadSystem& saveLoadSystem, InvokeEventAction invokeEventAction);
    // Starts watching.
    void Initialize();
    void Disable();

    bool IsEventRaised() const;
    std::string EventContext() const;

    engine::Event<> EventRaised;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual std::string EventContextPostfix() const { return ""; }
    // Subscribes to what the trigger watches.
    virtual void OnInitialized() = 0;
    // Unsubscribes from it; safe to call when not watching or when the watched object is gone.
    virtual void StopWatching() = 0;
    // Throws (Helpers::ThrowMisconfigured) when what the kind watches is not set.
    virtual void CheckConfigured() const = 0;

    // What a kind's handler calls once its event matches.
    void InvokeCompleted();

    void OnDestroy() override;

private:
    engine::Ref<AnalyticsEventData> _eventData;
    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    InvokeEventAction _invokeEventAction;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
