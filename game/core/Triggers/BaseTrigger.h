#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Quorvane::Triggers
{

// A trigger volume seen without its kind of object: code that does not know what a trigger counts listens to it
// through these events, each raised with the object concerned.
class BaseTrigger : public engine::Component
{
public:
    using UntypedEvent = engine::Event<engine::Object&>;

    UntypedEvent& ItemEnteredBase() { return _itemEnteredBase; }
    UntypedEvent& ItemExitedBase() { return _itemExitedBase; }
    UntypedEvent& FirstItemEnteredBase() { return _firstItemEnteredBase; }
    UntypedEvent& LastItemExitedBase() { return _lastItemExitedBase; }

protected:
    void InvokeItemEnteredBase(engine::Object& item) { _itemEnteredBase.Raise(item); }
    void InvokeItemExitedBase(engine::Object& item) { _itemExitedBase.Raise(item); }
    void InvokeFirstItemEnteredBase(engine::Object& item) { _firstItemEnteredBase.Raise(item); }
    void InvokeLastItemExitedBase(engine::Object& item) { _lastItemExitedBase.Raise(item); }

private:
    UntypedEvent _itemEnteredBase;
    UntypedEvent _itemExitedBase;
    UntypedEvent _firstItemEnteredBase;
    UntypedEvent _lastItemExitedBase;
};

} // namespace Quorvane::Triggers
