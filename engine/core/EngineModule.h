#pragma once

namespace engine
{

// Points in the frame at which the engine's modules (input, physics, navigation, animation, audio, render)
// do their work, in frame order.
enum class FramePhase
{
    FrameBegin,     // input
    FixedStep,      // after the components' FixedUpdate of one fixed step: physics
    Update,         // after the components' Update, before routines
    LateUpdate,     // after the components' LateUpdate
    Animation,      // animators write their poses
    AfterAnimation, // after the components' after-animation work
    EndOfFrame,     // after end-of-frame routines and destruction
    Render,
};

// A module of the engine, owned by it and stepped at the phases it asks for.
class EngineModule
{
public:
    virtual ~EngineModule() = default;
    virtual void OnPhase(FramePhase phase) { (void)phase; }
    // Modules run in ascending order within a phase.
    virtual int Order() const { return 0; }
    // Called once before the engine tears its scenes down.
    virtual void OnShutdown() {}
};

} // namespace engine
