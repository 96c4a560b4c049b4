#pragma once

#include "engine/core/Component.h"
#include "game/core/Maker/CoroutineItem.h"

#include <functional>

// Delayed actions run as routines of a host component: they end without calling the action when the host is
// deactivated or destroyed, or stops its routines. The action never runs inside the call that schedules it.
class CoroutineTemplate
{
public:
    // After `time` seconds of scaled game time.
    static CoroutineItem WaitAndDoCoroutine(engine::Component& host, float time, std::function<void()> action);
    // In the next frame.
    static CoroutineItem DoAfterNextFrameCoroutine(engine::Component& host, std::function<void()> action);
};
