#pragma once

#include "engine/core/Ref.h"
#include "game/characters/Characters/DisableCharacterHealthDamage.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <string_view>

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
class IGlobalAudioPlayer;
} // namespace Quorvane::Audio

namespace Quorvane::Core
{
class ISceneChanger;
class TransitionUI;
} // namespace Quorvane::Core

namespace Quorvane::Level::Cutscenes
{
class CapturedCityCutscene;
class DragonHitBridgeCutscene;
class IntroEnd;
class PlayerFlyingCutscene;
} // namespace Quorvane::Level::Cutscenes

namespace Quorvane::Boot
{

class CombatSceneBootstrap;
class DefaultSceneBootstrap;

// The intro scene's own step, after the default and combat steps: the hero cannot be beaten, the intro's
// cut-scenes get their services, the drag hint waits for the first touches, and the cut-scenes follow one another:
// the broken bridge throws the hero, and his landing in the water starts the intro's end. Each step is logged
// ("IntroBootstrap Construct: ", "... Initialize: " and the object).
//
// Every designer-set reference is checked before anything is constructed: a missing one is an error naming this
// step and the field.
class IntroBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

    const Characters::DisableCharacterHealthDamage& DisablePlayerDamage() const { return _disablePlayerDamage; }

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, std::string_view field) const;
    void LogStep(std::string_view step, std::string_view object) const;
    void OnBridgeDestroyed();
    void OnPlayerHitWater();

    // Touches of the joystick that complete the drag hint. [Limit: >= 0]
    int _tutorialJoystickActivationsCount = 4;
    // The hero cannot be beaten here: at or below its health threshold his damage is multiplied by 0.
    Characters::DisableCharacterHealthDamage _disablePlayerDamage;
    engine::Ref<DefaultSceneBootstrap> _defaultBootstrap;
    engine::Ref<CombatSceneBootstrap> _combatSceneBootstrap;
    engine::Ref<Level::Cutscenes::DragonHitBridgeCutscene> _dragonHitBridgeCutscene;
    engine::Ref<Level::Cutscenes::PlayerFlyingCutscene> _playerFlyingCutscene;
    engine::Ref<Level::Cutscenes::CapturedCityCutscene> _capturedCityCutscene;
    engine::Ref<Level::Cutscenes::IntroEnd> _introEnd;

    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::TransitionUI> _transitionUI;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFXPlayer;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    bool _subscribed = false;
};

} // namespace Quorvane::Boot
