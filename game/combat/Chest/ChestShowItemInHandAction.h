#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/combat/Chest/ChestAction.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
class LocalFOVData;
} // namespace Quorvane::CameraStuff

namespace Quorvane::Characters
{
class IPlayerInput;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::UI
{
class RaidFinalUI;
}

namespace Quorvane::Environment::Chests
{

class ChestFakeItem;

// The raid's reward claim, run by the final chest: the hero turns to the camera and holds up the reward, the
// reward screen opens a moment later, and the claim pays the raid's rewards (doubled after an ad) into the main
// inventory one unit at a time and lets the raid end. A raid that is missing, or pays nothing, still ends: no
// item is shown and nothing is paid.
class ChestShowItemInHandAction final : public ChestAction, public Characters::IInputBlockerSource
{
public:
    // With the raid played (null when none was) and the hero.
    using ClaimedEvent = engine::Event<Core::Raids::StaticRaidData*, Characters::Player&>;

    void SelfConstruct() override;
    // Takes the raid being played now.
    void Initialize() override;
    void InvokeActionOnOpen(Chest& chest, Characters::Player& player) override;
    // The reward screen's answer: 1 for the plain claim, 2 after an earned ad.
    void OnItemClaimed(int rewardMultiplier);

    Core::Raids::StaticRaidData* RaidData() const { return _raidData.Get(); }

    ClaimedEvent PlayerClaimedResource;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool HasReward() const;
    void ShowRewardScreen();

    engine::Ref<ChestFakeItem> _fakeItem;
    // [Units: wu]
    engine::Vector3 _offsetFromPlayerToSpawn{0.0f, 3.0f, 0.0f};
    // [Units: s] [Limit: >= 0]
    float _delayBeforeShowUI = 2.0f;
    engine::Ref<Core::Sounds::SoundData> _soundToPlay;
    engine::Ref<CameraStuff::LocalFOVData> _fovData;

    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _raidsPlayer;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<UI::RaidFinalUI> _raidFinalUI;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Core::Raids::StaticRaidData> _raidData;
    // Seconds left before the reward screen opens; below 0 while none is due.
    float _showUIWait = -1.0f;
};

} // namespace Quorvane::Environment::Chests
