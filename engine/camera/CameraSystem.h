#pragma once

#include "engine/core/ActiveList.h"
#include "engine/core/EngineModule.h"

namespace engine
{

class VirtualCamera;
class CameraBrain;

// At FramePhase::AfterAnimation, after the components' after-animation work: updates every enabled virtual
// camera with the scaled frame time, then lets each brain take the live one.
class CameraSystem final : public EngineModule
{
public:
    CameraSystem();

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

    // The enabled camera of highest priority (ties: the one enabled last), or null.
    VirtualCamera* LiveCamera() const;
    std::size_t CameraCount() const { return _cameras.Size(); }

    void AddCamera(VirtualCamera& camera);
    void RemoveCamera(VirtualCamera& camera);
    void AddBrain(CameraBrain& brain);
    void RemoveBrain(CameraBrain& brain);

private:
    ActiveList<VirtualCamera> _cameras;
    ActiveList<CameraBrain> _brains;
};

} // namespace engine
