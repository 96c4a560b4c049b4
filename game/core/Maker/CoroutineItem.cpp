#include "game/core/Maker/CoroutineItem.h"

CoroutineItem::CoroutineItem(engine::Component& host, RoutineFactory routine, bool start)
    : _host(host), _routine(std::move(routine))
{
    if (start)
        Start();
}

CoroutineItem::CoroutineItem(const CoroutineItem& coroutineItem)
    : _host(coroutineItem._host), _routine(coroutineItem._routine)
{
}

void CoroutineItem::Start()
{
    if (engine::Component* host = _host.Get(); host && _routine)
        _coroutine = host->StartRoutine(_routine());
}

void CoroutineItem::Stop()
{
    if (!_coroutine)
        return;
    if (engine::Component* host = _host.Get())
        host->StopRoutine(_coroutine);
}
