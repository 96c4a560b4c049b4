#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/level/Intro/FlyData.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::Intro
{

// The dragon crossing the sky, twice: far away, then over the bridge. Each flight starts the first time the hero
// walks into its trigger: the dragon appears at the flight's start pose and moves linearly to its end pose (local
// position, rotation and scale of the two points) over the flight's time, with its sound; at the end it
// disappears. A flight started while the other one flies restarts the one animation from the new flight's start.
// Per-frame work runs only while the dragon flies. The dragon is an object of its own, not this one.
class SkyDragonCutscene final : public engine::Component
{
public:
    bool IsFlying() const { return Enabled(); }
    const Helpers::UberTransformLocalAnimation& MoveAnimation() const { return _moveAnimation; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Without the dragon or with a flight missing its trigger or a point, or in a scene without the audio player,
    // it is a configuration error.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnFarAwayEntered(Characters::Player& hero);
    void OnOverBridgeEntered(Characters::Player& hero);
    void Fly(const FlyData& flight);
    void OnAnimationEnded();
    void CheckFlight(const FlyData& flight, const char* name) const;

    engine::Ref<engine::Transform> _dragon;
    FlyData _farAwayFlying;
    FlyData _overBridgeFlying;
    Helpers::UberTransformLocalAnimation _moveAnimation;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
};

} // namespace Quorvane::Level::Intro
