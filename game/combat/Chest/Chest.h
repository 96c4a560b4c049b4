#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/combat/Chest/ChestOpeningProgress.h"

#include <optional>
#include <vector>

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::GenericAnimations
{
class GenericTransformAnimation;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Environment::Doors
{
class SubDoor;
}

namespace Quorvane::InteractionZones
{
class InteractionZoneVisual;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::Details
{
class LoopedTransformAnimation;
}

namespace Quorvane::UI::World
{
class SimpleProgressBar;
} // namespace Quorvane::UI::World

namespace Quorvane::Environment::Chests
{

class ChestAction;

// A chest the hero opens by standing next to it, with no enemy near him, for its open time; leaving lets the
// progress run back, faster. Opening lifts the lid, runs its actions in order and then raises Opened. Nothing of
// it is saved: it is closed again whenever its scene loads.
class Chest final : public engine::Component
{
public:
    using ChestEvent = engine::Event<Chest&>;

    // Once; also run at its start (the raid's final chest is initialised earlier by its boss fight).
    void Initialize();
    // While false the progress neither grows nor decays, and the ground marker hides.
    void SetCanBeOpened(bool value);

    bool IsOpened() const { return _isOpened; }
    bool CanBeOpened() const { return _canBeOpened; }
    // Null before Initialize.
    ChestOpeningProgress* OpeningProgress() { return _openingProgress ? &*_openingProgress : nullptr; }

    // After every action ran.
    ChestEvent Opened;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnFirstItemEntered(Characters::Player& player);
    void OnLastItemExited(Characters::Player& player);
    void OnProgressHitZero();
    void OnStartedOpening();
    void OnStoppedOpening();
    void OnOpenProgressChanged(float normalized);
    void OnOpenCompleted();

    // [Units: s] [Limit: > 0]
    float _openTime = 3.0f;
    // Progress lost per second while nobody is there, in seconds of standing. [Limit: >= 0]
    float _decreaseProgressMultiplier = 2.0f;
    std::vector<engine::Ref<ChestAction>> _actionsOnOpened;
    engine::Ref<Core::Sounds::SoundData> _openSound;
    engine::Ref<engine::ParticleSystem> _openParticles;
    engine::Ref<Doors::SubDoor> _top;
    engine::Ref<UI::Details::LoopedTransformAnimation> _openingAnimation;
    engine::Ref<GenericAnimations::GenericTransformAnimation> _openBumpAnimation;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    engine::Ref<engine::ParticleSystem> _dustParticles;
    engine::Ref<InteractionZones::InteractionZoneVisual> _interactionZoneVisual;
    engine::Ref<UI::World::SimpleProgressBar> _progressBar;

    bool _initialized = false;
    bool _isOpened = false;
    bool _canBeOpened = true;
    std::optional<ChestOpeningProgress> _openingProgress;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
};

} // namespace Quorvane::Environment::Chests
