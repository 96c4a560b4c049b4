#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class IPlayerInput;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowsToLevelProgression;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Cutscenes
{

// The main city's opening, played until the hero has picked up the cart's logs once. It stands so far as the
// main city's step uses it: it keeps what it is handed, tells whether the opening was ever finished and notes
// whether it has started; the opening itself, and with it the mission panel it writes to, come with the level flow.
class MainCityIntroCutScene final : public engine::Component
{
public:
    void Construct(CameraStuff::ICameraController& cameraController,
                   UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator, Characters::IPlayerInput& playerInput,
                   Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                   Environment::PointingArrows::ArrowsToLevelProgression& arrowLevelProgressionVisualization,
                   Quorvane::Progression::LevelProgression& levelProgression);
    void Initialize() { _initialized = true; }

    // The saved "intro_finished"; false before Construct.
    bool IntroFinished() const;
    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowLevelProgressionVisualization;
    engine::Ref<Quorvane::Progression::LevelProgression> _levelProgression;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Cutscenes
