#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class IPlayerInput;
class LevelCharacters;
} // namespace Quorvane::Characters

namespace Quorvane::UI
{
class MainCanvas;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
}

namespace Quorvane::Level::TimelineCutscenes
{

// Plays the scene's cut-scenes; so far it keeps what a cut-scene takes over and, asked to play one, only tells
// its listeners that it started: the playback and its end come with the level flow.
class DefaultTimelineCutscenesPlayer final : public engine::Component, public ITimelineCutscenesPlayer
{
public:
    void Construct(Characters::IPlayerInput& playerInput, CameraStuff::ICameraController& cameraController,
                   Characters::LevelCharacters& levelCharacters, UI::MainCanvas& mainCanvas,
                   Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization);
    void Initialize() {}

    void Play(const Cutscenes::TimelineCutscene& cutscene) { _cutsceneStarted(*this, cutscene); }

    bool IsPlayingCutscene() const override { return false; }
    engine::Event<ITimelineCutscenesPlayer&, const Cutscenes::TimelineCutscene&>& CutsceneStarted() override
    {
        return _cutsceneStarted;
    }

private:
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Event<ITimelineCutscenesPlayer&, const Cutscenes::TimelineCutscene&> _cutsceneStarted;
};

} // namespace Quorvane::Level::TimelineCutscenes
