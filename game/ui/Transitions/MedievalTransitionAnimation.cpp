/*
 * Drives a canvas-group displayer and a progress image as one scene fade. Show and Hide store
 * their callback and start the displayer, whose completion events come back here, take the stored
 * callback and run it through RunCallback. Load progress takes a separate path: the component is
 * enabled while an operation is set, and Update copies its progress to the image. Initialize must
 * come first, since it checks both references and connects the events.
 */
#include "game/ui/Transitions/MedievalTransitionAnimation.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvane::UI::Transitions
{

void MedievalTransitionAnimation::Reflect(engine::FieldVisitor& visitor)
{
    BaseSceneFaderAnimation::Reflect(visitor);
    visitor("_displayer", _displayer);
    visitor("_progress", _progress);
}

void MedievalTransitionAnimation::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "MedievalTransitionAnimation", std::string("has no ") + field);
}

void MedievalTransitionAnimation::Initialize()
{
    RequireField(static_cast<bool>(_displayer), "_displayer");
    RequireField(static_cast<bool>(_progress), "_progress");
    _displayer->Initialize();
    // Removed before they are added, so a second Initialize doesn't leave two subscriptions that
    // would both fire for one fade.
    _displayer->HideCompleted.UnsubscribeAll(this);
    _displayer->ShowCompleted.UnsubscribeAll(this);
    _displayer->HideCompleted.Subscribe(this, &MedievalTransitionAnimation::OnDisplayerHideCompleted);
    _displayer->ShowCompleted.Subscribe(this, &MedievalTransitionAnimation::OnDisplayerShowCompleted);
    // An operation set before Initialize keeps Update running; with none, the component starts
    // disabled.
    SetEnabled(_loadingOperation != nullptr);
}

void MedievalTransitionAnimation::OnDestroy()
{
    if (Displayer::CanvasGroupDisplayer* displayer = _displayer.Get())
    {
        displayer->HideCompleted.UnsubscribeAll(this);
        displayer->ShowCompleted.UnsubscribeAll(this);
    }
}

void MedievalTransitionAnimation::Hide(Callback callback)
{
    // Stored before the fade starts, because a fade of no length may complete inside this call and
    // would find no callback.
    _hideCallBack = std::move(callback);
    _displayer->Hide();
}

void MedievalTransitionAnimation::HideImmediately()
{
    // Dropped first, so that a completion raised by the immediate hide has nothing to run.
    _hideCallBack = nullptr;
    _displayer->HideImmediate();
}

void MedievalTransitionAnimation::Show(Callback callback)
{
    _showCallBack = std::move(callback);
    _displayer->Show();
}

void MedievalTransitionAnimation::ShowImmediately()
{
    _showCallBack = nullptr;
    _displayer->ShowImmediate();
}

void MedievalTransitionAnimation::SetLoadingData(std::shared_ptr<const engine::AsyncOperation> loadOperation)
{
    _loadingOperation = std::move(loadOperation);
    SetEnabled(_loadingOperation != nullptr);
}

void MedievalTransitionAnimation::ResetLoadingData()
{
    // The operation goes first, so no later Update refills the emptied bar. ClearLoadingData alone
    // leaves the bar at its last value.
    ClearLoadingData();
    _progress->SetFillAmount(0.0f);
}

void MedievalTransitionAnimation::ClearLoadingData()
{
    _loadingOperation.reset();
    SetEnabled(false);
}

void MedievalTransitionAnimation::Update()
{
    if (_loadingOperation)
        _progress->SetFillAmount(_loadingOperation->Progress());
}

// Taken out before it runs: a callback belongs to one fade and never runs twice, even if the displayer
// completes again or the callback starts the next fade.
void MedievalTransitionAnimation::OnDisplayerShowCompleted()
{
    Callback callback = std::exchange(_showCallBack, nullptr);
    RunCallback(callback, this);
}

void MedievalTransitionAnimation::OnDisplayerHideCompleted()
{
    Callback callback = std::exchange(_hideCallBack, nullptr);
    RunCallback(callback, this);
}

} // namespace Quorvane::UI::Transitions
