#pragma once

#include "engine/core/Event.h"

namespace engine
{

// The handle of a scene load in progress: progress readable each frame, completion on the main thread.
class AsyncOperation
{
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    Event<AsyncOperation&> Completed;

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowSceneActivation = true;
};

} // namespace engine
