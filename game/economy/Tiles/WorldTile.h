#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class Collider;
}

namespace Quorvane::Audio::DynamicAudioSources
{
class FadingAudioSource;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Triggers
{
class ILogicEnableableDisableable;
}

namespace Quorvane::Tiles
{

namespace Animations
{
class TileOpenAnimation;
}

// A closed part of the ground: blocking colliders on and the logic of the objects on it off until its step
// opens it, with a reveal or at once. Once the reveal ends, the objects' logic goes on.
class WorldTile : public engine::Component
{
public:
    // Once; later calls do nothing.
    void Initialize();
    // Starts the reveal and the build sound.
    void Open();
    // Every piece at its end pose and the objects on, without sound.
    void OpenImmediate();
    void SetCollidersEnabled(bool enabled);

    Animations::TileOpenAnimation* OpenAnimation() const { return _openAnimation.Get(); }
    bool Initialized() const { return _initialized; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnOpenAnimationEnded(Animations::TileOpenAnimation& animation);
    void SetUpOpened();

    engine::Ref<Animations::TileOpenAnimation> _openAnimation;
    engine::Ref<Core::Sounds::SoundData> _buildSound;
    engine::Ref<Audio::DynamicAudioSources::FadingAudioSource> _buildFadingSound;
    std::vector<engine::Ref<engine::Collider>> _blockColliders;
    std::vector<engine::Ref<Triggers::ILogicEnableableDisableable>> _enableDisableTargets;
    bool _initialized = false;
};

} // namespace Quorvane::Tiles
