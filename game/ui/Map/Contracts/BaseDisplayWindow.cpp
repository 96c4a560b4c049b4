/*
 * Wraps the four display hooks of a derived window in one fixed sequence, so that derived classes
 * supply only the visuals and never raise the events themselves.
 */
#include "game/ui/Map/Contracts/BaseDisplayWindow.h"

namespace Quorvane::UI
{

void BaseDisplayWindow::Show()
{
    _isOpened = true;
    ShowInternal();
    Opened.Raise(*this);
}

void BaseDisplayWindow::ShowImmediate()
{
    _isOpened = true;
    ShowImmediateInternal();
    Opened.Raise(*this);
}

void BaseDisplayWindow::Hide()
{
    _isOpened = false;
    HideInternal();
    Closed.Raise(*this);
}

void BaseDisplayWindow::HideImmediate()
{
    _isOpened = false;
    HideImmediateInternal();
    Closed.Raise(*this);
}

} // namespace Quorvane::UI
