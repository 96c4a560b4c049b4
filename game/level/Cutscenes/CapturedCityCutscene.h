#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Environment::Projectiles
{
class ICombatStuffCreator;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Cutscenes
{

// The intro's closing view of the captured city. It stands so far as the intro step uses it: it keeps what it is
// handed and whether it has started; the view comes with the intro.
class CapturedCityCutscene final : public engine::Component
{
public:
    void Construct(CameraStuff::ICameraController* cameraController,
                   Environment::Projectiles::ICombatStuffCreator* combatStuffCreator,
                   UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                   Audio::IGlobalAudioPlayer* audioPlayer);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Environment::Projectiles::ICombatStuffCreator> _combatStuffCreator;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Cutscenes
