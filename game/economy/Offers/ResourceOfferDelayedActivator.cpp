/*
 * Drives a displayer that scales an offer's transform, following two optional progression steps.
 * Start prepares the displayer, applies the steps' present state at once and subscribes to those
 * not yet done; their completion then calls the animated Show or Hide.
 */
#include "game/economy/Offers/ResourceOfferDelayedActivator.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/Offers/FullScreenOfferZone.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Offers
{

void ResourceOfferDelayedActivator::Show()
{
    RequireDisplayer().Show();
}

void ResourceOfferDelayedActivator::Hide()
{
    RequireDisplayer().Hide();
}

void ResourceOfferDelayedActivator::ShowImmediate()
{
    RequireDisplayer().ShowImmediate();
}

void ResourceOfferDelayedActivator::HideImmediate()
{
    RequireDisplayer().HideImmediate();
}

void ResourceOfferDelayedActivator::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_delayBeforeShow", _delayBeforeShow);
    visitor("_openAfter", _openAfter);
    visitor("_hideAfter", _hideAfter);
    visitor("_offer", _offer);
    visitor("_displayer", _displayer);
}

void ResourceOfferDelayedActivator::Start()
{
    FullScreenOfferZone* offer = _offer.Get();
    if (!offer)
        Helpers::ThrowMisconfigured(*this, "ResourceOfferDelayedActivator", "has no _offer");
    Displayer::ScaleDisplayer& displayer = RequireDisplayer();
    // Target and delay are handed over before Initialize, and Initialize runs before the first
    // show or hide below.
    displayer.SetTarget(&offer->GetTransform());
    displayer.SetDelayBeforeShow(_delayBeforeShow);
    displayer.Initialize();
    // Without an opening step neither branch runs, and the displayer stays as Initialize left it.
    if (Level::Progression::ProgressTarget* openAfter = _openAfter.Get())
    {
        if (openAfter->IsOpened())
        {
            displayer.ShowImmediate();
        }
        else
        {
            displayer.HideImmediate();
            openAfter->Completed.Subscribe(this, &ResourceOfferDelayedActivator::OnOpenAfterCompleted);
        }
    }
    // Checked after the opening step so that hiding wins: with both steps done, the offer is shown
    // and then hidden within this same call, and ends up hidden.
    if (Level::Progression::ProgressTarget* hideAfter = _hideAfter.Get())
    {
        if (hideAfter->IsOpened())
            displayer.HideImmediate();
        else
            hideAfter->Completed.Subscribe(this, &ResourceOfferDelayedActivator::OnHideAfterCompleted);
    }
}

void ResourceOfferDelayedActivator::OnDestroy()
{
    // The steps are separate objects that can outlive this one, so their events must drop it here.
    if (Level::Progression::ProgressTarget* openAfter = _openAfter.Get())
        openAfter->Completed.UnsubscribeAll(this);
    if (Level::Progression::ProgressTarget* hideAfter = _hideAfter.Get())
        hideAfter->Completed.UnsubscribeAll(this);
}

void ResourceOfferDelayedActivator::OnOpenAfterCompleted(Level::Progression::ProgressTarget&)
{
    Show();
}

void ResourceOfferDelayedActivator::OnHideAfterCompleted(Level::Progression::ProgressTarget&)
{
    Hide();
}

// The public show and hide methods can be called before Start has checked the set-up, so each goes
// through this check and an empty reference becomes a configuration error.
Displayer::ScaleDisplayer& ResourceOfferDelayedActivator::RequireDisplayer() const
{
    Displayer::ScaleDisplayer* displayer = _displayer.Get();
    if (!displayer)
        Helpers::ThrowMisconfigured(*this, "ResourceOfferDelayedActivator", "has no _displayer");
    return *displayer;
}

} // namespace Quorvane::Offers
