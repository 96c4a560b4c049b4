#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Displayer
{
class ScaleDisplayer;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Offers
{

class FullScreenOfferZone;

// Scales an offer in once a progression step is done and out once another one is, when the scene starts: a step
// done already shows (or hides) it at once, one still to come does it animated when it completes.
class ResourceOfferDelayedActivator : public engine::Component
{
public:
    void Show();
    void Hide();
    void ShowImmediate();
    void HideImmediate();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The offer and the displayer must be set (a configuration error otherwise).
    void Start() override;
    void OnDestroy() override;

private:
    void OnOpenAfterCompleted(Level::Progression::ProgressTarget& step);
    void OnHideAfterCompleted(Level::Progression::ProgressTarget& step);
    Displayer::ScaleDisplayer& RequireDisplayer() const;

    float _delayBeforeShow = 0.0f;
    engine::Ref<Level::Progression::ProgressTarget> _openAfter;
    engine::Ref<Level::Progression::ProgressTarget> _hideAfter;
    engine::Ref<FullScreenOfferZone> _offer;
    engine::Ref<Displayer::ScaleDisplayer> _displayer;
};

} // namespace Quorvane::Offers
