#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine
{
class Button;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map
{
class IGlobalMap;
}

namespace Quorvane::Combat
{
} // namespace Quorvane::Combat

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::UI::Details
{
class LoopedTransformAnimation;
}

namespace Quorvane::UI::CharacterUI
{

// The HUD's world-map button: opens the map, or closes it while open; shown only once the map is available to
// the player, and pulsing while the player's next goal is a raid. Its own object holds the button, so that a
// raid scene's Hide outlasts the map's own events.
class OpenGlobalMapButton final : public engine::Component
{
public:
    void Construct(Quorvane::Map::IGlobalMap& globalMap, Core::Raids::GlobalGameRaidsPlayer& gameRaidsPlayer,
                   Progression::LevelProgression& levelProgression);
    // Follows the map and the level's steps, then shows the closed-map state.
    void Initialize();

    Quorvane::Map::IGlobalMap* GlobalMap() const { return _globalMap.Get(); }
    // The glow and the looped scale pulse.
    void StartAnimation();
    // Switches the button off for the rest of the scene (raid scenes).
    void Hide();

    bool IsPulsing() const { return _isPulsing; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnClicked();
    void ApplyOpenedState();
    void ApplyClosedState();
    void EvaluatePulse();
    bool ShouldPulse() const;
    void StopAnimation();
    void Unsubscribe();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _closeMapVisual;
    engine::Ref<engine::Transform> _mapIconVisual;
    engine::Ref<Details::LoopedTransformAnimation> _scaleAnimation;
    engine::Ref<engine::ParticleSystem> _glowParticles;

    engine::Ref<Quorvane::Map::IGlobalMap> _globalMap;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _raidsPlayer;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::EventToken _openedToken;
    engine::EventToken _closedToken;
    engine::EventToken _availableToken;
    bool _isPulsing = false;
};

} // namespace Quorvane::UI::CharacterUI
