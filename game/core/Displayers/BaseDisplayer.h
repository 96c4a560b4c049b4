#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quorvane::Displayer
{

// Shows and hides a piece of the screen or of the world, animated or at once. IsHidden changes only when a
// hide or show completes, never when one merely starts. The owner calls Initialize once before the first use.
class BaseDisplayer : public engine::Component
{
public:
    bool IsHidden() const { return _isHidden; }

    engine::Event<> ShowStarted;
    engine::Event<> ShowCompleted;
    engine::Event<> HideStarted;
    engine::Event<> HideCompleted;

    virtual void Initialize() = 0;

    void Show();
    void Hide();
    void ShowImmediate();
    void HideImmediate();

protected:
    virtual void OnHideStarted() = 0;
    virtual void OnShowStarted() = 0;
    virtual void OnHideImmediate() = 0;
    virtual void OnShowImmediate() = 0;

    void RaiseShowStarted() { ShowStarted.Raise(); }
    void RaiseHideStarted() { HideStarted.Raise(); }
    // The completions also set IsHidden, before their listeners hear of them.
    void RaiseShowCompleted();
    void RaiseHideCompleted();

private:
    bool _isHidden = false;
};

} // namespace Quorvane::Displayer
