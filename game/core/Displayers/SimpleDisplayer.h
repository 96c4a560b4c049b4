#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Displayers/BaseDisplayer.h"

namespace Quorvane::Displayer
{

// Switches its content on or off at once; every show and hide completes in the same call.
class SimpleDisplayer final : public BaseDisplayer
{
public:
    void Initialize() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnHideStarted() override;
    void OnShowStarted() override;
    void OnHideImmediate() override;
    void OnShowImmediate() override;

private:
    void SetContentActive(bool active);

    engine::Ref<engine::RectTransform> _content;
    bool _hideOnInitialize = false;
};

} // namespace Quorvane::Displayer
