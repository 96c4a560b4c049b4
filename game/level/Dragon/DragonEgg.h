#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class IPlayerInput;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Environment::MainCity
{

// The main city's dragon egg, growing with the progression until its hatching timer runs. It stands so far as the
// main city's step uses it: it keeps what it is handed and notes whether it has started; the growth, the timer and
// the egg's widgets come with the dragon.
class DragonEgg final : public engine::Component
{
public:
    void Construct(Characters::Player& player, CameraStuff::ICameraController& cameraController,
                   Characters::IPlayerInput& playerInput, Audio::IGlobalAudioPlayer& globalAudioPlayer,
                   Core::SaveLoad::ISaveLoadSystem& saveLoadSystem);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

    // The egg grows by a step. Until its cut-scene stands, the growth is only counted and the callback, when
    // given, runs at once.
    void UpgradeEgg(const std::function<void()>& onCutsceneFinished = {});
    int UpgradesCount() const { return _upgradesCount; }

private:
    engine::Ref<Characters::Player> _player;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    bool _initialized = false;
    int _upgradesCount = 0;
};

} // namespace Quorvane::Environment::MainCity
