#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quorvane::UI
{

// A map window that opens and closes, animated or at once, telling its listeners each time. The flag changes
// before the window's own display is asked and the event comes last, so listeners already see the new
// IsOpened. No call looks at the previous state: showing an open window raises Opened again, hiding a closed
// one raises Closed again.
class BaseDisplayWindow : public engine::Component
{
public:
    using WindowEvent = engine::Event<BaseDisplayWindow&>;

    bool IsOpened() const { return _isOpened; }

    void Show();
    void ShowImmediate();
    void Hide();
    void HideImmediate();

    // At the end of every Show and ShowImmediate.
    WindowEvent Opened;
    // At the end of every Hide and HideImmediate.
    WindowEvent Closed;

protected:
    virtual void ShowInternal() = 0;
    virtual void ShowImmediateInternal() = 0;
    virtual void HideInternal() = 0;
    virtual void HideImmediateInternal() = 0;

private:
    bool _isOpened = false;
};

} // namespace Quorvane::UI
