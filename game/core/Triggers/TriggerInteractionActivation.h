#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/Triggers/BaseTrigger.h"
#include "game/level/Interactions/Contracts/InteractionActivationData.h"

#include <vector>

namespace Quorvane::Triggers
{

// Runs designer-wired interactions when objects enter and leave a trigger of any kind. On an object's first
// entry the any-entered list runs before the first-entered one.
class TriggerInteractionActivation final : public engine::Component
{
public:
    // Runs when the object is created; later calls do nothing.
    void Initialize();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override;

private:
    void OnAnyItemEntered(engine::Object& item);
    void OnAnyItemExited(engine::Object& item);
    void OnFirstItemEntered(engine::Object& item);
    void OnAllItemsExited(engine::Object& item);

    engine::Ref<BaseTrigger> _trigger;
    std::vector<Interactions::InteractionActivationData> _onAnyItemEntered;
    std::vector<Interactions::InteractionActivationData> _onAnyItemExited;
    std::vector<Interactions::InteractionActivationData> _onFirstItemEntered;
    std::vector<Interactions::InteractionActivationData> _onAllItemsExited;
    bool _initialized = false;
};

} // namespace Quorvane::Triggers
