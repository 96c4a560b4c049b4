#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Level::Intro
{

// One step of the older opening's state machine: entered, updated every frame with the scaled frame time while it is
// current, and left once it has reported its completion.
class CutSceneStateBase
{
public:
    CutSceneStateBase() = default;
    // A designer-set record is copied with its holder (prefabs, clones): the copy starts with no listeners.
    CutSceneStateBase(const CutSceneStateBase&) {}
    CutSceneStateBase& operator=(const CutSceneStateBase&) { return *this; }
    virtual ~CutSceneStateBase() = default;

    virtual void StateEntered() = 0;
    // [Units: s] deltaTime
    virtual void StateUpdated(float deltaTime) = 0;
    virtual void StateExited() = 0;

    engine::Event<CutSceneStateBase&> StateCompleted;

protected:
    void InvokeStateCompleted();
};

} // namespace Quorvane::Level::Intro
