/*
 * Raises the started event, then runs the derived class's hook, so listeners hear of a change
 * before it is applied. Immediate calls also complete here; animated ones leave completion to the
 * derived class.
 */
#include "game/core/Displayers/BaseDisplayer.h"

namespace Quorvane::Displayer
{

void BaseDisplayer::Show()
{
    RaiseShowStarted();
    OnShowStarted();
}

void BaseDisplayer::Hide()
{
    RaiseHideStarted();
    OnHideStarted();
}

void BaseDisplayer::ShowImmediate()
{
    RaiseShowStarted();
    OnShowImmediate();
    RaiseShowCompleted();
}

void BaseDisplayer::HideImmediate()
{
    RaiseHideStarted();
    OnHideImmediate();
    RaiseHideCompleted();
}

void BaseDisplayer::RaiseShowCompleted()
{
    _isHidden = false;
    ShowCompleted.Raise();
}

void BaseDisplayer::RaiseHideCompleted()
{
    _isHidden = true;
    HideCompleted.Raise();
}

} // namespace Quorvane::Displayer
