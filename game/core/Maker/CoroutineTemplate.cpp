#include "game/core/Maker/CoroutineTemplate.h"

namespace
{
engine::Routine WaitAndDo(float time, std::function<void()> action)
{
    co_await engine::WaitForSeconds{time};
    action();
}

engine::Routine DoAfterNextFrame(std::function<void()> action)
{
    co_await engine::NextFrame{};
    action();
}
} // namespace

CoroutineItem CoroutineTemplate::WaitAndDoCoroutine(engine::Component& host, float time, std::function<void()> action)
{
    return CoroutineItem(
        host, [time, action = std::move(action)] { return WaitAndDo(time, action); }, true);
}

CoroutineItem CoroutineTemplate::DoAfterNextFrameCoroutine(engine::Component& host, std::function<void()> action)
{
    return CoroutineItem(
        host, [action = std::move(action)] { return DoAfterNextFrame(action); }, true);
}
