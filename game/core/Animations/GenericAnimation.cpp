/*
 * Guards the subclass hooks behind one flag: Play, Stop and SetDelay reach their internal
 * counterparts only once Initialize has been called, and otherwise log an error and do nothing.
 */
#include "game/core/Animations/GenericAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvane::GenericAnimations
{

void GenericAnimation::Initialize()
{
    if (_initialized)
        return;
    // Set before the hook runs, so an Initialize call made from inside it returns at once.
    _initialized = true;
    InitializeInternal();
}

void GenericAnimation::Play()
{
    if (CheckInitialized())
        PlayInternal();
}

void GenericAnimation::Stop()
{
    if (CheckInitialized())
        StopInternal();
}

void GenericAnimation::SetDelay(float delay)
{
    if (CheckInitialized())
        SetDelayInternal(delay);
}

bool GenericAnimation::CheckInitialized()
{
    if (_initialized)
        return true;
    engine::Log::Error("Before Use Generic Animation '" + GetGameObject().Name() + "', You Must Initialize It First!",
                       this);
    return false;
}

} // namespace Quorvane::GenericAnimations
