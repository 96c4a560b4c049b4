/*
 * Lets a derived state report its completion, passing itself to the listeners.
 */
#include "game/level/Intro/CutSceneStateBase.h"

namespace Quorvane::Level::Intro
{

void CutSceneStateBase::InvokeStateCompleted()
{
    StateCompleted.Raise(*this);
}

} // namespace Quorvane::Level::Intro
