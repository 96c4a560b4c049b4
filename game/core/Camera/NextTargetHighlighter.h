#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::CameraStuff
{

class CameraController;

// The scene's camera tours (see ICameraTargetHighlighter).
class NextTargetHighlighter final : public engine::Component, public ICameraTargetHighlighter
{
public:
    void Construct(CameraStuff::CameraController& cameraController, Progression::LevelProgression& levelProgression,
                   Characters::Player& mainPlayer);
    void Initialize();

    bool IsShowingTarget() const override { return _isShowingTarget; }
    ICameraController& CameraController() const override;
    void RegisterOpener(WorldJobs::Openers::WorldOpener& worldOpener) override;
    void ShowTarget(const engine::Vector3& position, float additionalShowTime, float cameraSpeedMultiplier,
                    engine::Ref<LocalFOVData> customFov) override;
    void SkipCameraShowing() override;

private:
    engine::Ref<CameraStuff::CameraController> _cameraController;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Characters::Player> _mainPlayer;
    bool _isShowingTarget = false;
};

} // namespace Quorvane::CameraStuff
