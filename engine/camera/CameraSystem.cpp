/*
 * Runs the camera rig once a frame and keeps the lists of cameras and brains, which add and remove
 * themselves as they are switched on and off.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"

namespace engine
{

CameraSystem::CameraSystem()
{
    _cameras.Reserve(32);
    _brains.Reserve(4);
}

void CameraSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::AfterAnimation)
        return;
    const float dt = Time::DeltaTime();
    // Cameras go first, so that brains read this frame's states.
    _cameras.ForEach([dt](VirtualCamera& c) { c.UpdateCameraState(dt); });
    // The live camera is looked up anew for each brain.
    _brains.ForEach([this, dt](CameraBrain& b) { b.ManualUpdate(dt, LiveCamera()); });
}

void CameraSystem::OnShutdown()
{
    _cameras.Clear();
    _brains.Clear();
}

VirtualCamera* CameraSystem::LiveCamera() const
{
    VirtualCamera* best = nullptr;
    // With >=, a later entry wins a tie: priorities 10, 20, 20 pick the third.
    for (std::size_t i = 0; i < _cameras.Size(); ++i)
        if (VirtualCamera* c = _cameras.At(i); c && (!best || c->Priority() >= best->Priority()))
            best = c;
    return best;
}

void CameraSystem::AddCamera(VirtualCamera& camera)
{
    // The index lives in the camera itself, and RemoveCamera hands it back to the list.
    _cameras.Add(camera, camera._activeIndex);
}
void CameraSystem::RemoveCamera(VirtualCamera& camera)
{
    _cameras.Remove(camera._activeIndex);
}
void CameraSystem::AddBrain(CameraBrain& brain)
{
    _brains.Add(brain, brain._activeIndex);
}
void CameraSystem::RemoveBrain(CameraBrain& brain)
{
    _brains.Remove(brain._activeIndex);
}

} // namespace engine
