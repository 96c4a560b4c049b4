#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>

namespace engine
{
class AsyncOperation;
}

namespace Quorvane::UI::Transitions
{

// One fade of the scene-change overlay, with a display of the scene load's progress.
//
// What the overlay relies on: Show starts an animated fade-in and calls its callback once, when the screen is
// fully covered; Hide starts an animated fade-out and calls its callback once, when it has ended. A fade of no
// length may call back from inside Show or Hide. The immediate versions call nothing. While a load operation is
// set, the fader shows its progress every frame, until ClearLoadingData; ResetLoadingData forgets it and shows
// no progress.
class BaseSceneFaderAnimation : public engine::Component
{
public:
    using Callback = std::function<void()>;

    virtual void Initialize() = 0;
    virtual void Hide(Callback callback) = 0;
    virtual void HideImmediately() = 0;
    virtual void Show(Callback callback) = 0;
    virtual void ShowImmediately() = 0;
    virtual void SetLoadingData(std::shared_ptr<const engine::AsyncOperation> loadOperation) = 0;
    virtual void ResetLoadingData() = 0;
    virtual void ClearLoadingData() = 0;

    // How faders run their callbacks: an empty one does nothing; one that throws is logged as an error about
    // `context` and the fade goes on, since a failing listener must not leave a scene change half done.
    static void RunCallback(const Callback& callback, const engine::Object* context);
};

} // namespace Quorvane::UI::Transitions
